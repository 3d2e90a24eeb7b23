// cpp-httplib's server with the limits a server facing many clients needs, where the library's
// defaults suit a tool on one machine: a request must arrive whole within a deadline, so a client
// that trickles its head one line at a time cannot hold a worker; there are workers enough that
// a few such sockets cannot starve the rest; the listen backlog takes bursts of connections; the
// port is never shared with another process; and byte ranges are ignored (answered whole), so a
// list of ranges cannot turn a small request into a huge answer.
#pragma once

#include <httplib.h>

#include <chrono>
#include <cstddef>
#include <string>

namespace zr::server {

struct HttpLimits {
    // From the first byte of a request to its last (head and body).
    std::chrono::milliseconds requestDeadline{5000};
    // How long a kept-alive connection may wait for its next request.
    std::chrono::milliseconds idleTimeout{5000};
    // Each open connection holds one worker while it is served or kept alive.
    std::size_t workers = 256;
    // Connections the kernel completes before they are accepted.
    int backlog = 4096;
};

class HttpServer : public httplib::Server {
public:
    explicit HttpServer(HttpLimits limits = {});

    // Binds host:port (0: a free port) and listens; the bound port, or -1 with `error` set (a
    // port another process listens on is refused).
    int Bind(const std::string& host, int port, std::string& error);

private:
    bool process_and_close_socket(socket_t sock) override;

    HttpLimits _limits;
};

}  // namespace zr::server
