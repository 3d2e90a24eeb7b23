/*
 * Binds the listening socket, gives it to an HttpEventLoop with callbacks into Answer and Refusal,
 * and lets httplib route requests that are already whole. Answer runs the library over an
 * in-memory BufferStream, so the library never touches a socket here, and returns the written text
 * with a flag that says whether the connection closes. Refusal builds the errors that bypass the
 * library. Bind must succeed before Serve or Stop do anything, because it creates the loop.
 * Converse drives the same Answer and Refusal from a string instead of the loop.
 */
#include "apps/zrserver/HttpServer.h"

#include <netdb.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace zr::server {
namespace {

// Descriptors beside the connections: the listener, epoll, the database, files being served.
constexpr rlim_t kSpareDescriptors = 64;

std::string_view ReasonPhrase(int status) {
    static constexpr std::pair<int, std::string_view> kPhrases[] = {
        {400, "Bad Request"},
        {408, "Request Timeout"},
        {413, "Payload Too Large"},
        {414, "URI Too Long"},
        {415, "Unsupported Media Type"},
        {417, "Expectation Failed"},
        {429, "Too Many Requests"},
        {431, "Request Header Fields Too Large"},
        {501, "Not Implemented"},
        {503, "Service Unavailable"},
        {505, "HTTP Version Not Supported"},
    };
    for (const auto& [code, phrase] : kPhrases) {
        if (code == status) return phrase;
    }
    // A status outside the table still gets a well-formed status line; HTTP clients act on the
    // number, not the words.
    return "Error";
}

// The status of an answer the library wrote ("HTTP/1.1 200 OK..."), 0 when unreadable.
int StatusOf(std::string_view answer) {
    // "HTTP/1.1 200" is the shortest readable start, 12 characters: the version takes positions 0
    // to 7, a space 8 and the code 9 to 11, hence substr(9, 3).
    if (answer.size() < 12 || !answer.starts_with("HTTP/1.")) return 0;
    int status = 0;
    for (char c : answer.substr(9, 3)) {
        if (c < '0' || c > '9') return 0;
        status = status * 10 + (c - '0');
    }
    return status;
}

// Every connection is a descriptor: the soft limit (often 1024) goes up to the hard one when the
// cap needs more; the connections that fit under what is granted.
std::size_t ConnectionsTheOpenFileLimitAllows(std::size_t wanted) {
    rlimit limit{};
    // When the limit cannot be read, the wanted cap stands as it is.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
    rlim_t needed = static_cast<rlim_t>(wanted) + kSpareDescriptors;
    // With 4096 wanted, 4160 descriptors are needed: a soft limit of 1024 goes up to the hard one.
    // If that is 2048, 2048 - 64 = 1984 connections are allowed.
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < needed) {
        rlimit raised = limit;
        raised.rlim_cur = limit.rlim_max;
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    }
    if (limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur >= needed) return wanted;
    // rlim_t is unsigned, so subtracting 64 from a smaller limit would wrap to a huge number; such
    // a limit gives 1 connection instead.
    std::size_t allowed = limit.rlim_cur > kSpareDescriptors ? limit.rlim_cur - kSpareDescriptors : 1;
    Log::Warning(Format("[HttpServer::Bind] The open-file limit ({0}) allows {1} connections instead of {2}",
                        static_cast<std::size_t>(limit.rlim_cur), allowed, wanted));
    return allowed;
}

// A socket the library reads a whole buffered request from and writes its answer into.
class BufferStream final : public httplib::Stream {
public:
    // Keeps a view and references, not copies: the request and both addresses must outlive the
    // stream.
    BufferStream(std::string_view request, const HttpConnection::Address& peer,
                 const HttpConnection::Address& local)
        : _request(request), _peer(peer), _local(local) {}

    bool is_readable() const override { return _read < _request.size(); }
    bool is_writable() const override { return true; }
    ssize_t read(char* ptr, size_t size) override {
        // Clamped to what is left, so a read past the end copies nothing and returns 0, the usual
        // sign of a finished stream.
        std::size_t n = std::min(size, _request.size() - _read);
        std::memcpy(ptr, _request.data() + _read, n);
        _read += n;
        return static_cast<ssize_t>(n);
    }
    ssize_t write(const char* ptr, size_t size) override {
        written.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = _peer.ip;
        port = _peer.port;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip = _local.ip;
        port = _local.port;
    }
    // No descriptor stands behind this stream, so whoever asks for one gets the invalid value.
    socket_t socket() const override { return INVALID_SOCKET; }

    std::string written;

private:
    std::string_view _request;
    std::size_t _read = 0;
    const HttpConnection::Address& _peer;
    const HttpConnection::Address& _local;
};

}  // namespace

HttpServer::HttpServer(HttpLimits limits) : _limits(limits) {
    set_payload_max_length(_limits.request.maxBody);
    // The library takes whole seconds: a count of 2500 becomes 2, and 500 would round down to 0,
    // so 1 is the least.
    set_keep_alive_timeout(std::max<time_t>(1, static_cast<time_t>(_limits.idleTimeout.count() / 1000)));
}

HttpServer::~HttpServer() {
    // The loop goes first: it was given the descriptor and callbacks that capture this server, so
    // both must still be valid while it is destroyed.
    _loop.reset();
    if (_listen >= 0) ::close(_listen);
}

int HttpServer::Bind(const std::string& host, int port, std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    int why = 0;
    if (int rc = getaddrinfo(host.c_str(), service.c_str(), &hints, &found); rc != 0) {
        error = Format("cannot listen on {0}:{1}: {2}", host, port, gai_strerror(rc));
        return -1;
    }
    // A host can resolve to several addresses, IPv4 and IPv6. They are tried in the resolver's
    // order and the first that both binds and listens wins; `why` keeps the errno of the latest
    // failure for the message.
    for (addrinfo* a = found; a && _listen < 0; a = a->ai_next) {
        int fd = ::socket(a->ai_family, a->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, a->ai_protocol);
        if (fd < 0) {
            why = errno;
            continue;
        }
        // SO_REUSEADDR lets a restarted server bind while its old connections linger; SO_REUSEPORT
        // would also let a second server listen on the port and take half of its connections.
        int yes = 1;
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (::bind(fd, a->ai_addr, a->ai_addrlen) == 0 && ::listen(fd, _limits.backlog) == 0) {
            _listen = fd;
        } else {
            // Saved before close, which may overwrite errno.
            why = errno;
            ::close(fd);
        }
    }
    freeaddrinfo(found);
    if (_listen < 0) {
        error = Format("cannot listen on {0}:{1}{2}", host, port,
                       why ? std::string(": ") + std::strerror(why) : "");
        return -1;
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    // For port 0 the kernel picks the port, so the real one is read back from the socket. The
    // address family decides which structure holds it, in network byte order.
    getsockname(_listen, reinterpret_cast<sockaddr*>(&bound), &length);
    int boundPort = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                      : reinterpret_cast<sockaddr_in&>(bound).sin_port);

    // Only the loop's copy gets the lowered cap; _limits keeps the values the server was built
    // with.
    HttpLimits limits = _limits;
    limits.maxConnections = ConnectionsTheOpenFileLimitAllows(limits.maxConnections);
    _loop = std::make_unique<HttpEventLoop>(
        _listen, limits, keep_alive_max_count_,
        [this](const std::string& request, const HttpConnection::Address& peer,
               const HttpConnection::Address& local,
               bool last) { return Answer(request, peer, local, last); },
        [this](int status) { return Refusal(status); });
    return boundPort;
}

void HttpServer::Serve() {
    if (_loop) _loop->Run();
}

void HttpServer::Stop() {
    if (_loop) _loop->Stop();
}

void HttpServer::SetErrorHandler(Handler handler) {
    // Copied before the move: in the other order Refusal would be left with a moved-from handler.
    _errorHandler = handler;
    set_error_handler(std::move(handler));
}

// The library parses the request out of the stream, runs the matching handler and writes the
// answer back into the stream. `last` tells it that no further request follows on this connection,
// and also forces the close flag below.
HttpEventLoop::Answer HttpServer::Answer(const std::string& request, const HttpConnection::Address& peer,
                                         const HttpConnection::Address& local, bool last) {
    BufferStream stream(request, peer, local);
    auto setup = [&local](httplib::Request& req) {
        // The Range header has been parsed by the time this hook runs; with the list emptied, the
        // body goes out whole.
        req.ranges.clear();
        req.local_addr = local.ip;
        req.local_port = local.port;
    };
    bool closed = false;
    bool written = process_request(stream, last, closed, setup);
    HttpEventLoop::Answer answer;
    // What the library could not read is not trusted to end where the parser said it does.
    answer.close = !written || closed || last || StatusOf(stream.written) == 400;
    answer.text = std::move(stream.written);
    // The client gets an answer even when the library wrote none: a 400, after which the
    // connection closes.
    if (answer.text.empty()) {
        answer.text = Refusal(400);
        answer.close = true;
    }
    return answer;
}

// The error handler sees an empty request and a response with only the status set. Its body and
// headers are used, but the status line takes the `status` argument, so a handler that changes
// res.status does not alter it.
std::string HttpServer::Refusal(int status) const {
    httplib::Request req;
    httplib::Response res;
    res.status = status;
    if (_errorHandler) _errorHandler(req, res);
    // Built after the handler has run, because Content-Length counts its body. Without a handler,
    // 408 gives "HTTP/1.1 408 Request Timeout" with a length of 0.
    std::string answer = Format("HTTP/1.1 {0} {1}\r\nConnection: close\r\nContent-Length: {2}\r\n", status,
                                ReasonPhrase(status), res.body.size());
    for (const auto& [name, value] : res.headers) answer += Format("{0}: {1}\r\n", name, value);
    answer += "\r\n";
    answer += res.body;
    return answer;
}

std::string HttpServer::Converse(std::string_view received) {
    std::size_t held = 0;
    HttpConnection c(0, -1, {"127.0.0.1", 40000}, {"127.0.0.1", 8787}, _limits.request, held);
    c.Append(received);
    std::string out;
    // Plays the socket's part: the queued text is copied to the result and at once marked as sent.
    auto send = [&c, &out](std::string text) {
        c.Queue(std::move(text));
        out.append(c.Unsent());
        c.Sent(c.Unsent().size());
    };
    for (;;) {
        HttpConnection::Next next = c.Take();
        switch (next.kind) {
            case HttpConnection::Next::Kind::Wait:
                // No more bytes will come, so an unfinished request ends the talk with whatever
                // was answered before it, possibly nothing.
                return out;
            case HttpConnection::Next::Kind::Continue:
                send(std::string(HttpConnection::kContinue));
                break;
            case HttpConnection::Next::Kind::Refuse:
                send(Refusal(next.status));
                return out;
            case HttpConnection::Next::Kind::Serve: {
                // The count includes this request: with a maximum of 100, the hundredth is
                // answered as the last.
                auto answer = Answer(next.request, c.peer, c.local, ++c.served >= keep_alive_max_count_);
                send(std::move(answer.text));
                if (answer.close) return out;
                break;
            }
        }
    }
}

}  // namespace zr::server
