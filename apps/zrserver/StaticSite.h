// The built web game served from one folder (`zrserver --web DIR`). A GET or HEAD of a path is
// answered with the file under DIR ("/" is index.html) and its MIME type (application/wasm for
// the program, so browsers compile it while it downloads); the file's .gz twin, which the web
// build writes beside each large file, when the client takes gzip; an ETag, with If-None-Match
// answered 304; and Cache-Control: no-cache, so a new build is seen at the next load while an
// unchanged file costs one short answer. Only regular files inside DIR are served: a path with a
// dot segment, a hidden name or a link out of DIR is not the site's.
// It knows nothing of the HTTP server: the server hands it the request's few fields and sends
// the answer it gets back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zr::server {

class StaticSite {
public:
    struct Request {
        std::string method;          // "GET", "HEAD", ...
        std::string path;            // decoded, without the query: "/zrweb.wasm"
        std::string acceptEncoding;  // the request's Accept-Encoding
        std::string ifNoneMatch;     // the request's If-None-Match
    };
    struct Answer {
        int status = 200;
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;  // empty for HEAD and 304
    };

    // The site in `folder`; nothing (and `error`) when it is not a folder holding index.html.
    static std::optional<StaticSite> Open(const std::filesystem::path& folder, std::string& error);

    // The answer for a file of the site; nothing when the request is not for one (another
    // method, an unknown or refused path), which the server answers as any unknown route.
    std::optional<Answer> Serve(const Request& request) const;

    // "application/wasm" for "x.wasm"; "application/octet-stream" for names it does not know.
    static std::string_view MimeType(const std::filesystem::path& file);

private:
    explicit StaticSite(std::filesystem::path root) : _root(std::move(root)) {}
    std::optional<std::filesystem::path> Locate(std::string_view path) const;

    std::filesystem::path _root;  // canonical
};

}  // namespace zr::server
