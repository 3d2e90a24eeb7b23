// zrserver's HTTP side: cpp-httplib's routing, request reading and answer writing, served by our
// own event loop (HttpEventLoop) instead of the library's thread per connection, so slow and idle
// clients hold no worker. A request reaches the library only once it is whole and has passed the
// strict reader (HttpRequestParser); what that reader refuses is answered once, through the same
// error handler as the library's own errors, and the connection is closed. Byte ranges are ignored
// (answered whole), so a list of ranges cannot turn a small request into a huge answer, and the
// port is never shared with another process.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>

#include "apps/zrserver/HttpConnection.h"
#include "apps/zrserver/HttpEventLoop.h"
#include "apps/zrserver/HttpLimits.h"

namespace zr::server {

class HttpServer : public httplib::Server {
public:
    explicit HttpServer(HttpLimits limits = {});
    ~HttpServer() override;

    // Binds host:port (0: a free port) and listens; the bound port, or -1 with `error` set (a
    // port another process listens on is refused). Raises the open-file limit as far as the
    // connection cap needs.
    int Bind(const std::string& host, int port, std::string& error);
    // Serves the bound port until Stop (from another thread), once; returns when every connection
    // is closed.
    void Serve();
    void Stop();

    // The body of every error answer: the library's (404, a broken body) and the loop's own
    // refusals (a malformed request, a cap reached, a deadline passed).
    void SetErrorHandler(Handler handler);

    // What one connection that sends `received` and then waits is answered, read and answered as
    // the loop does, without sockets or threads (tests, fuzzing).
    std::string Converse(std::string_view received);

    // The whole answer to a request the server refuses itself; the connection closes after it.
    std::string Refusal(int status) const;

private:
    HttpEventLoop::Answer Answer(const std::string& request, const HttpConnection::Address& peer,
                                 const HttpConnection::Address& local, bool last);

    HttpLimits _limits;
    Handler _errorHandler;
    int _listen = -1;
    std::unique_ptr<HttpEventLoop> _loop;
};

}  // namespace zr::server
