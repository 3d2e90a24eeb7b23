#include "engine/web/WWWForm.h"

#ifndef __EMSCRIPTEN__
#include <curl/curl.h>
#endif

namespace zr {

void WWWForm::AddField(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
}

void WWWForm::AddField(std::string name, int value) {
    AddField(std::move(name), std::to_string(value));
}

std::string WWWForm::Encode() const {
    std::string out;
    for (const auto& [name, value] : _fields) {
        if (!out.empty()) out += '&';
        out += Escape(name);
        out += '=';
        out += Escape(value);
    }
    return out;
}

std::string WWWForm::Escape(std::string_view text) {
#ifdef __EMSCRIPTEN__
    // What curl_easy_escape does: every byte but the unreserved ones as %XX.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
#else
    // curl reads length 0 as "use strlen", which an empty view would get wrong.
    if (text.empty()) return {};
    // Since curl 7.82 the handle is ignored, so no easy handle is needed here.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
#endif
}

}  // namespace zr
