// The makers' backend as the game sees it, over HTTP: configuration files, the news routes and
// news pictures, served from a data folder (config/, pictures/, news.db). Its event loop runs on a
// thread of its own; Start returns once the port listens, so tests can talk to it at once.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "apps/zrserver/HttpServer.h"

namespace zr::server {

class ConfigFiles;
class NewsStore;
class PictureFiles;
class StaticSite;

struct BackendServerOptions {
    std::filesystem::path dataDir;
    // Loopback unless the operator names another address on purpose.
    std::string bindHost = "127.0.0.1";
    int port = 0;  // 0: any free port
    // Base of the picture links handed out ("https://cdn.example/"); empty: this server's own
    // address (with a wildcard bind, the address the connection came in on).
    std::string publicUrl;
    // The built web game to serve beside the backend (`--web DIR`); empty: none.
    std::filesystem::path webDir;
    // Another origin the game's page may be served from (a static host), allowed to call this
    // server from the browser; this server's own addresses always are.
    std::string webOrigin;
    HttpLimits limits;
};

class BackendServer {
public:
    explicit BackendServer(BackendServerOptions options);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    // Opens the data folder and sets up the routes without listening; false with `error` set
    // otherwise. Start does it when it was not done.
    bool Open(std::string& error);
    // Opens, binds and starts serving; false with `error` set otherwise.
    bool Start(std::string& error);
    // Stops accepting, finishes the requests in flight and joins the listener. Idempotent.
    void Stop();

    // The routes and the request reading, valid after Open.
    HttpServer& http() { return *_http; }
    // The bound port (useful with port 0), valid after Start.
    int port() const { return _port; }
    const std::string& host() const { return _options.bindHost; }

private:
    enum class NewsRoute { Alone, Personal, Channel };

    void AddRoutes();
    void ServeConfig(const httplib::Request& req, httplib::Response& res) const;
    void ServePicture(const httplib::Request& req, httplib::Response& res) const;
    void ServeNews(const httplib::Request& req, httplib::Response& res, NewsRoute route) const;
    void ServeSite(const httplib::Request& req, httplib::Response& res) const;
    // Access-Control-Allow-Origin for a browser's request from the game's own page.
    void AllowGameOrigin(const httplib::Request& req, httplib::Response& res) const;
    std::string PictureBase(const httplib::Request& req) const;

    BackendServerOptions _options;
    std::unique_ptr<HttpServer> _http;
    std::unique_ptr<NewsStore> _news;
    std::unique_ptr<ConfigFiles> _configs;
    std::unique_ptr<PictureFiles> _pictures;
    std::unique_ptr<StaticSite> _site;
    std::thread _listener;
    int _port = 0;
};

}  // namespace zr::server
