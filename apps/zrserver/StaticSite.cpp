/*
 * Answers GET and HEAD requests with files from one folder. Open resolves and checks the folder
 * once, and Locate turns each request path into a real file inside it or none. Serve then picks
 * the plain file or its .gz neighbour, sets the caching headers and reads the bytes unless the
 * client's tag still matches. No file contents are kept in memory between requests, so a changed
 * file shows up at the next one.
 */
#include "apps/zrserver/StaticSite.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace zr::server {
namespace {

// The first item named exactly "gzip" decides and other names are skipped. A header with only "*"
// or "br" therefore gets the plain file.
bool TakesGzip(std::string_view acceptEncoding) {
    // "gzip", "gzip, br", "br;q=1.0, gzip;q=0.8"; "gzip;q=0" refuses it.
    while (!acceptEncoding.empty()) {
        const std::size_t comma = acceptEncoding.find(',');
        // Without a comma, substr up to npos takes all that is left, so the last item needs no
        // case of its own.
        std::string_view item = acceptEncoding.substr(0, comma);
        acceptEncoding =
            comma == std::string_view::npos ? std::string_view{} : acceptEncoding.substr(comma + 1);
        while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
        const std::size_t semicolon = item.find(';');
        std::string_view name = item.substr(0, semicolon);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (name != "gzip") continue;
        const std::size_t q = item.find("q=");
        // No q means accepted. strtod stops at the first character that is not part of the number,
        // so "0.8" accepts, while "0" or text without a number refuses.
        return q == std::string_view::npos ||
               std::strtod(std::string(item.substr(q + 2)).c_str(), nullptr) > 0;
    }
    return false;
}

// A segment the site serves: no dot segments, no hidden names, nothing a file system reads
// specially.
bool IsPlainSegment(std::string_view segment) {
    // The leading dot rules out ".", ".." and names like ".git"; the empty check rules out "a//b".
    if (segment.empty() || segment.front() == '.') return false;
    // The cast matters where char is signed: bytes of UTF-8 names would be negative and count as
    // control characters.
    for (char c : segment)
        if (c == '\\' || c == '\0' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

std::optional<std::string> ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Size and modification time in hex, inside the quotes that belong to the tag: a file of 4096
// bytes starts with "1000-. The contents are not read, so a tag is cheap to make.
std::string ETagOf(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    const auto time = std::filesystem::last_write_time(file, ec).time_since_epoch().count();
    char tag[64];
    std::snprintf(tag, sizeof tag, "\"%llx-%llx\"", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(time));
    return tag;
}

}  // namespace

std::optional<StaticSite> StaticSite::Open(const std::filesystem::path& folder, std::string& error) {
    std::error_code ec;
    // Locate compares fully resolved paths with this root, so it must be resolved too; with a link
    // left in it, files inside would look as if they were outside.
    const auto root = std::filesystem::canonical(folder, ec);
    if (ec || !std::filesystem::is_directory(root, ec)) {
        error = "the web folder " + folder.string() + " does not exist";
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(root / "index.html", ec)) {
        error =
            "the web folder " + folder.string() + " has no index.html (build it with scripts/run.sh --web)";
        return std::nullopt;
    }
    return StaticSite(root);
}

std::optional<std::filesystem::path> StaticSite::Locate(std::string_view path) const {
    if (path.empty() || path.front() != '/') return std::nullopt;
    std::filesystem::path file = _root;
    std::string_view rest = path.substr(1);
    if (rest.empty()) rest = "index.html";
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        if (!IsPlainSegment(segment)) return std::nullopt;
        file /= std::string(segment);
        rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
        if (slash != std::string_view::npos && rest.empty()) return std::nullopt;  // "/dir/"
    }
    // A link may point anywhere: what it resolves to must still be inside the site.
    std::error_code ec;
    const auto real = std::filesystem::canonical(file, ec);
    if (ec || !std::filesystem::is_regular_file(real, ec)) return std::nullopt;
    const auto relative = real.lexically_relative(_root);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return real;
}

// None means the site has no answer: another method, a path Locate rejects or a file that cannot
// be opened. The caller decides what is sent then.
std::optional<StaticSite::Answer> StaticSite::Serve(const Request& request) const {
    const bool head = request.method == "HEAD";
    if (request.method != "GET" && !head) return std::nullopt;
    const auto file = Locate(request.path);
    if (!file) return std::nullopt;
    std::filesystem::path sent = *file;
    Answer answer;
    if (TakesGzip(request.acceptEncoding)) {
        std::filesystem::path gz = *file;
        // += appends to the name itself, app.js to app.js.gz, where /= would add a path segment.
        gz += ".gz";
        std::error_code ec;
        if (std::filesystem::is_regular_file(gz, ec)) {
            sent = gz;
            answer.headers.emplace_back("Content-Encoding", "gzip");
        }
    }
    // Caches keep one copy per encoding.
    answer.headers.emplace_back("Vary", "Accept-Encoding");
    // Taken from the plain file, since ".gz" is not in the table and would hide the real type.
    answer.headers.emplace_back("Content-Type", std::string(MimeType(*file)));
    // no-cache lets a client store the file but makes it ask again before each use; the ETag below
    // keeps that cheap.
    answer.headers.emplace_back("Cache-Control", "no-cache");
    // Tagged by the file actually sent, so the plain and gzip forms each have their own tag.
    const std::string etag = ETagOf(sent);
    answer.headers.emplace_back("ETag", etag);
    answer.headers.emplace_back("X-Content-Type-Options", "nosniff");
    // Only one identical tag matches; a list of tags simply gets the full answer. The 304 carries
    // the headers set so far and returns before the file is read.
    if (!request.ifNoneMatch.empty() && request.ifNoneMatch == etag) {
        answer.status = 304;
        return answer;
    }
    auto bytes = ReadWhole(sent);
    if (!bytes) return std::nullopt;
    // HEAD reads the file too, so it fails where GET would, but its body stays empty.
    if (!head) answer.body = std::move(*bytes);
    return answer;
}

std::string_view StaticSite::MimeType(const std::filesystem::path& file) {
    static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".wasm", "application/wasm"},
        {".data", "application/octet-stream"},
        {".json", "application/json"},
        {".css", "text/css; charset=utf-8"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".ico", "image/x-icon"},
        {".txt", "text/plain; charset=utf-8"},
    };
    // Only the last extension counts and case matters: "app.JS" falls through to the generic type.
    // Browsers are told not to guess (nosniff), so a new kind of file needs its entry here.
    const std::string extension = file.extension().string();
    for (const auto& [ext, type] : kTypes)
        if (ext == extension) return type;
    return "application/octet-stream";
}

}  // namespace zr::server
