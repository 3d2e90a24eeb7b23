#include "engine/web/WWWForm.h"

#include <curl/curl.h>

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
    // curl reads length 0 as "use strlen", which an empty view would get wrong.
    if (text.empty()) return {};
    // Since curl 7.82 the handle is ignored, so no easy handle is needed here.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    if (!escaped) return {};
    std::string out(escaped);
    curl_free(escaped);
    return out;
}

}  // namespace zr
