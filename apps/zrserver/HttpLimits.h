// The limits zrserver's HTTP side keeps so that clients that do not play nicely (slow, idle, many,
// large) cannot starve the others or grow the server's memory without bound.
#pragma once

#include <chrono>
#include <cstddef>

#include "apps/zrserver/HttpRequestParser.h"

namespace zr::server {

struct HttpLimits {
    // From the first byte of a request to its last (head and body).
    std::chrono::milliseconds requestDeadline{5000};
    // How long a connection may wait for its first or next request.
    std::chrono::milliseconds idleTimeout{5000};
    // How long an answer may wait for the client to read on.
    std::chrono::milliseconds writeTimeout{5000};
    // After its last answer a connection reads and drops what the client still sends for this
    // long, so the client reads the answer instead of a reset.
    std::chrono::milliseconds lingerTime{1000};
    // Threads that answer whole requests; a connection holds none while it sends or waits.
    std::size_t workers = 8;
    // Connections open at once, in all and from one address (more are refused with 503 and
    // 429); the open-file limit may lower the first.
    std::size_t maxConnections = 4096;
    std::size_t maxConnectionsPerAddress = 256;
    // Bytes of requests and answers held for all connections together; a connection that would
    // go past it is answered 503 and closed.
    std::size_t memoryBudget = 64 * 1024 * 1024;
    HttpRequestLimits request;
    // Connections the kernel completes before they are accepted.
    int backlog = 4096;
};

}  // namespace zr::server
