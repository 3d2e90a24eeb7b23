/*
 * Answers the game's HTTP requests for configuration, news and pictures, and optionally the web
 * game's own files, out of one data folder. Open builds the stores and then the HTTP server with
 * its routes; Start opens if that was not done, binds the port and runs the serving loop on a
 * thread of its own. The handlers read the stores, the options and the port without a lock, so
 * these are set before that thread starts. Failures go out as JSON envelopes, and a step after the
 * handlers adds the cross-origin headers.
 */
#include "apps/zrserver/BackendServer.h"

#include <httplib.h>

#include <algorithm>
#include <optional>

#include "apps/zrserver/BackendNames.h"
#include "apps/zrserver/ConfigFiles.h"
#include "apps/zrserver/IntegerText.h"
#include "apps/zrserver/NewsInfoJson.h"
#include "apps/zrserver/NewsStore.h"
#include "apps/zrserver/PictureFiles.h"
#include "apps/zrserver/ServerErrorCodes.h"
#include "apps/zrserver/StaticSite.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/web/WebAddress.h"

namespace zr::server {
namespace {

constexpr const char* kJson = "application/json; charset=utf-8";
constexpr std::size_t kMaxBody = 64 * 1024;  // a news form is a few dozen bytes

void Answer(httplib::Response& res, int status, ServerErrorCode code, bool withItems = false) {
    res.status = status;
    res.set_content(ErrorEnvelope(code, withItems), kJson);
}

// A form field as a number in [min, max], or none when missing or malformed.
std::optional<int> FormNumber(const httplib::Request& req, const char* name, int min, int max) {
    if (!req.has_param(name)) return std::nullopt;
    // Missing and malformed fields both end as none, so a caller cannot tell them apart. The cast
    // back to int loses nothing, since both bounds are ints.
    auto value = ParseInteger(req.get_param_value(name), min, max);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

// A decoded path may hold line breaks or be kilobytes long; the log keeps one short line each.
std::string LoggablePath(std::string_view path) {
    constexpr std::size_t kMax = 200;
    std::string text(path.substr(0, kMax));
    for (char& c : text) {
        // The cast matters where char is signed: bytes of UTF-8 text would be negative there,
        // compare below 0x20 and be replaced as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    // Tests the original path, not the copy: a path of 250 bytes is logged as its first 200 and
    // three dots.
    if (path.size() > kMax) text += "...";
    return text;
}

// Decides only whether Start warns about serving beyond this machine.
bool IsLoopback(std::string_view host) {
    return host == "127.0.0.1" || host == "localhost" || host == "::1" || host.starts_with("127.");
}

// A wildcard address is one to listen on, not one a client can use in a link, so origins and
// picture links must not be built from it.
bool IsWildcard(std::string_view host) {
    return host == "0.0.0.0" || host == "::";
}

}  // namespace

BackendServer::BackendServer(BackendServerOptions options) : _options(std::move(options)) {}

BackendServer::~BackendServer() {
    // A std::thread destroyed while still joinable terminates the program, and the loop uses the
    // members about to go.
    Stop();
}

bool BackendServer::Open(std::string& error) {
    std::error_code ec;
    // The error code overload does not throw, so an unreadable path is reported like a missing
    // folder.
    if (!std::filesystem::is_directory(_options.dataDir, ec)) {
        error = Format("data folder {0} does not exist", _options.dataDir.string());
        return false;
    }
    _news = NewsStore::Open(_options.dataDir / "news.db", error);
    if (!_news) return false;
    _configs = std::make_unique<ConfigFiles>(_options.dataDir / "config");
    _pictures = std::make_unique<PictureFiles>(_options.dataDir / "pictures");
    if (!_options.webDir.empty()) {
        auto site = StaticSite::Open(_options.webDir, error);
        if (!site) return false;
        _site = std::make_unique<StaticSite>(std::move(*site));
    }

    HttpLimits limits = _options.limits;
    // The smaller limit wins: 1 MiB configured becomes 65536 bytes, while 1000 configured stays
    // 1000.
    limits.request.maxBody = std::min(limits.request.maxBody, kMaxBody);
    // Created only after every step that can fail. Start takes a non-null _http as proof that Open
    // succeeded, so an earlier failure leaves it null and Start opens again.
    _http = std::make_unique<HttpServer>(limits);
    AddRoutes();
    return true;
}

bool BackendServer::Start(std::string& error) {
    if (!_http && !Open(error)) return false;
    if (!IsLoopback(_options.bindHost)) {
        Log::Warning(Format("[BackendServer::Start] Serving beyond this machine on {0}", _options.bindHost));
    }
    // Must be stored before the thread starts: the handlers build origins and picture links from
    // the port actually bound, which differs from the option when that is 0.
    _port = _http->Bind(_options.bindHost, _options.port, error);
    if (_port <= 0) return false;
    // Connections wait in the listen queue until the loop runs, so clients may connect at once.
    _listener = std::thread([this] { _http->Serve(); });
    return true;
}

void BackendServer::Stop() {
    // Covers a server that never started and a second call. The loop has to be told to stop before
    // the join, which would otherwise wait on it forever.
    if (!_listener.joinable()) return;
    _http->Stop();
    _listener.join();
}

// cpp-httplib tries patterns in the order they were added, so the catch-all for the web game has
// to stay behind the others. The handlers capture this, which is why the object cannot be copied.
void BackendServer::AddRoutes() {
    // Any folder prefix the game's configuration root uses; segments cannot be "." or "..".
    _http->Get(R"(/(?:[A-Za-z0-9_\-]+/)*Config_VX7_[^/]+\.json)",
               [this](const httplib::Request& req, httplib::Response& res) { ServeConfig(req, res); });
    _http->Get(R"(/pictures/[^/]+\.png)",
               [this](const httplib::Request& req, httplib::Response& res) { ServePicture(req, res); });
    auto news = [this](NewsRoute route) {
        return [this, route](const httplib::Request& req, httplib::Response& res) {
            ServeNews(req, res, route);
        };
    };
    _http->Post("/api/News/Get/Alone", news(NewsRoute::Alone));
    _http->Post("/api/News/Get/Personal/Alone", news(NewsRoute::Personal));
    _http->Post("/api/News/Get/Channel", news(NewsRoute::Channel));
    // The web game's files: whatever no route above took (HEAD answers as GET without a body).
    if (_site)
        _http->Get(R"(/.*)",
                   [this](const httplib::Request& req, httplib::Response& res) { ServeSite(req, res); });
    // Runs once a handler has filled the response, so one origin rule covers configuration, news,
    // pictures and site alike.
    _http->set_post_routing_handler(
        [this](const httplib::Request& req, httplib::Response& res) { AllowGameOrigin(req, res); });

    // Every failure still answers with the envelope, so a client always finds "error".
    _http->SetErrorHandler([](const httplib::Request&, httplib::Response& res) {
        // A handler that already wrote an envelope keeps it, such as the news failure with its
        // item list. An unrouted path arrives here as an empty 404 and gets BAD_REQUEST.
        if (!res.body.empty()) return;
        Answer(res, res.status,
               res.status >= 500 ? ServerErrorCode::UNDEFINED_ERROR_STATUS : ServerErrorCode::BAD_REQUEST);
    });
    _http->set_exception_handler(
        [](const httplib::Request& req, httplib::Response& res, std::exception_ptr ep) {
            std::string what = "unknown exception";
            try {
                // Rethrowing is the way to look inside an exception_ptr. A null pointer, or
                // something not derived from std::exception, keeps the default text.
                if (ep) std::rethrow_exception(ep);
            } catch (const std::exception& e) {
                what = e.what();
            } catch (...) {
            }
            Log::Error(
                Format("[BackendServer::Exception] {0} {1}: {2}", req.method, LoggablePath(req.path), what));
            // The exception's text stays in the log; the client gets only the general code.
            Answer(res, 500, ServerErrorCode::UNDEFINED_ERROR_STATUS);
        });
    // Method, path and status only: form values may carry a player's token.
    _http->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        Log::Info(
            Format("[BackendServer::Request] {0} {1} {2}", req.method, LoggablePath(req.path), res.status));
    });
}

void BackendServer::ServeConfig(const httplib::Request& req, httplib::Response& res) const {
    std::string_view path = req.path;
    // The route pattern guarantees both the marker and the ending, so rfind finds a match and the
    // length cannot underflow. For "/game/Config_VX7_GooglePlay.json" the name starts at 5 + 12 =
    // 17 and is 32 - 17 - 5 = 10 long, "GooglePlay".
    auto nameStart = path.rfind("/Config_VX7_") + std::string_view("/Config_VX7_").size();
    auto name = path.substr(nameStart, path.size() - nameStart - std::string_view(".json").size());
    auto file = _configs->Read(name);
    switch (file.status) {
        case ConfigFiles::Status::Found:
            res.set_content(file.text, kJson);
            return;
        case ConfigFiles::Status::NotFound:
            Answer(res, 404, ServerErrorCode::ITEM_NOT_EXIST);
            return;
        case ConfigFiles::Status::BadName:
            Answer(res, 404, ServerErrorCode::BAD_REQUEST);
            return;
        case ConfigFiles::Status::Broken:
            Answer(res, 500, ServerErrorCode::WRONG_JSON);
            return;
    }
}

void BackendServer::ServePicture(const httplib::Request& req, httplib::Response& res) const {
    std::string_view path = req.path;
    constexpr std::string_view prefix = "/pictures/";
    auto name = path.substr(prefix.size(), path.size() - prefix.size() - std::string_view(".png").size());
    // The route accepts anything but a slash here, so "/pictures/a.b.png" gets this far and is
    // turned away because of the dot in "a.b".
    if (!IsSafeName(name)) return Answer(res, 404, ServerErrorCode::BAD_REQUEST);
    auto bytes = _pictures->Read(name);
    if (!bytes) return Answer(res, 404, ServerErrorCode::ITEM_NOT_EXIST);
    res.set_content(std::move(*bytes), "image/png");
}

void BackendServer::ServeNews(const httplib::Request& req, httplib::Response& res, NewsRoute route) const {
    NewsQuery query;
    std::optional<int> lang;
    if (route == NewsRoute::Channel) {
        // The channel list is asked for by language alone, as the item id.
        lang = FormNumber(req, "itemId", 0, 255);
        query.type = kNewsTypeVideo;
    } else {
        // Personal news would need accounts; without them a player sees the game's news.
        lang = FormNumber(req, "lang", 0, 255);
        query.store = FormNumber(req, "store", 0, 255);
        query.game = FormNumber(req, "game", 0, 65535);
    }
    // A channel query needs the language alone; the other routes leave the query unusable without
    // store and game too.
    bool complete = lang && (route == NewsRoute::Channel || (query.store && query.game));
    if (!complete) {
        Log::Warning(Format("[BackendServer::ServeNews] Missing or malformed form fields on {0}",
                            LoggablePath(req.path)));
        // Bad form fields are reported inside the envelope under HTTP 200, with the item list
        // included; only a failed lookup below uses status 500.
        return Answer(res, 200, ServerErrorCode::NOT_CORRECT_PARAMS, true);
    }
    query.lang = *lang;
    std::vector<NewsRecord> records;
    if (!_news->Find(query, Clock::UtcNow(), records)) {
        return Answer(res, 500, ServerErrorCode::NOT_QUERY, true);
    }
    res.set_content(NewsListEnvelope(records, PictureBase(req)), kJson);
}

void BackendServer::ServeSite(const httplib::Request& req, httplib::Response& res) const {
    auto answer = _site->Serve({.method = req.method,
                                .path = req.path,
                                .acceptEncoding = req.get_header_value("Accept-Encoding"),
                                .ifNoneMatch = req.get_header_value("If-None-Match")});
    if (!answer) return Answer(res, 404, ServerErrorCode::ITEM_NOT_EXIST);
    res.status = answer->status;
    // The type is held back from the header loop because set_content sets Content-Type itself;
    // this value stands when the site names none.
    std::string type = "application/octet-stream";
    for (auto& [name, value] : answer->headers) {
        if (name == "Content-Type")
            type = value;
        else
            res.set_header(name, value);
    }
    // A 304 must carry no body, so it leaves before set_content.
    if (answer->status == 304) return;
    // A HEAD is answered with the GET's headers; cpp-httplib drops the body itself.
    res.set_content(std::move(answer->body), type);
}

void BackendServer::AllowGameOrigin(const httplib::Request& req, httplib::Response& res) const {
    const std::string origin = req.get_header_value("Origin");
    if (origin.empty()) return;
    const std::string port = ":" + std::to_string(_port);
    bool allowed = !_options.webOrigin.empty() && origin == _options.webOrigin;
    for (const char* host : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
        allowed = allowed || origin == host + port;
    if (!IsWildcard(_options.bindHost)) allowed = allowed || origin == "http://" + _options.bindHost + port;
    if (!allowed) return;
    res.set_header("Access-Control-Allow-Origin", origin);
    // The answer echoes one origin, so a cache must not hand it to a page from another.
    res.set_header("Vary", "Origin");
}

std::string BackendServer::PictureBase(const httplib::Request& req) const {
    if (!_options.publicUrl.empty()) return WebAddress::Join(_options.publicUrl, "");
    // Never the Host header: any client can write anything there, and the links go to every
    // player.
    std::string host =
        IsWildcard(_options.bindHost) && !req.local_addr.empty() ? req.local_addr : _options.bindHost;
    if (host.find(':') != std::string::npos) host = "[" + host + "]";
    return Format("http://{0}:{1}/", host, _port);
}

}  // namespace zr::server
