/*
 * Reads a store's configuration file from disk and checks it before handing it out. Read goes
 * through name, file and JSON syntax in that order, and the first failure sets the status and
 * leaves the text empty.
 */
#include "apps/zrserver/ConfigFiles.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace zr::server {

bool IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name) {
        // Dots and slashes are excluded, so a name cannot form "..", or a path.
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok) return false;
    }
    return true;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& out) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return false;
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    // An empty file counts as read; ConfigFiles::Read then reports it as Broken, because empty
    // text is not JSON.
    out = std::move(buffer).str();
    return !in.bad();
}

ConfigFiles::Result ConfigFiles::Read(std::string_view storeName) const {
    Result result;
    if (!IsSafeName(storeName)) {
        result.status = Status::BadName;
        return result;
    }
    auto file = _folder / FileName(storeName);
    if (!ReadWholeFile(file, result.text)) {
        result.status = Status::NotFound;
        result.text.clear();
        return result;
    }
    // With exceptions off, a syntax error yields a discarded value. The parsed result is dropped
    // and the original text is served.
    if (nlohmann::json::parse(result.text, nullptr, false).is_discarded()) {
        Log::Error(Format("[ConfigFiles::Read] {0} is not valid JSON; not serving it", file.string()));
        result.status = Status::Broken;
        result.text.clear();
        return result;
    }
    result.status = Status::Found;
    return result;
}

}  // namespace zr::server
