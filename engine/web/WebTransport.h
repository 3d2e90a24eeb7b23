// The seam between WebRequest and the network. The engine's default sends requests with libcurl
// (in the browser build, with the browser's own requests); tests install a FakeWebTransport that answers from
// a script, so game code never needs sockets. A transport is polled once per frame on the main thread and
// reports finished transfers then.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zr {

struct WebClientSettings;

using WebTransferId = std::uint64_t;
using WebHeaders = std::vector<std::pair<std::string, std::string>>;

// What to send. The transport keeps its own copy (and so the body) until the transfer ends.
struct WebTransferRequest {
    std::string method = "GET";  // "GET" or "POST"
    std::string url;
    WebHeaders headers;         // in the order they were set
    std::string body;           // POST only
    double timeoutSeconds = 0;  // total time-out, > 0 (the client resolves the default)
};

// What came back. `transportError` empty means a response arrived (any status code).
struct WebTransferResponse {
    std::string transportError;  // e.g. "Couldn't connect to server", "Timeout was reached"
    long responseCode = 0;
    std::string statusLine;  // "HTTP/1.1 500 Internal Server Error"; may be empty
    WebHeaders headers;
    std::string body;
};

class WebTransport {
public:
    using DoneCallback = std::function<void(WebTransferId, WebTransferResponse)>;

    virtual ~WebTransport() = default;

    // Queues a transfer; nothing goes out before the next Poll.
    virtual void Start(WebTransferId id, WebTransferRequest request, const WebClientSettings& settings) = 0;
    // Drops a transfer; its callback will not run.
    virtual void Cancel(WebTransferId id) = 0;
    // Advances every transfer without blocking and reports those that ended, after the walk.
    virtual void Poll(const DoneCallback& done) = 0;
    // Blocks up to `milliseconds` until a transfer has something to do. For tests and tools that
    // run frames back to back; the game loop never calls it.
    virtual void WaitForActivity(int milliseconds) { (void)milliseconds; }
    virtual std::size_t ActiveCount() const = 0;
};

// The platform's transport: libcurl natively, the browser's requests in the web build.
std::unique_ptr<WebTransport> MakePlatformWebTransport();

}  // namespace zr
