#include "apps/zrserver/HttpServer.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "engine/core/Format.h"

namespace zr::server {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

milliseconds ToMilliseconds(time_t sec, time_t usec) {
    return milliseconds(sec * 1000 + usec / 1000);
}

// Waits at most `wait` for `events` on `sock`; true once they came (or the peer hung up).
bool WaitFor(int sock, short events, milliseconds wait) {
    pollfd fd{sock, events, 0};
    int rc;
    do {
        rc = ::poll(&fd, 1, static_cast<int>(std::max<milliseconds::rep>(wait.count(), 0)));
    } while (rc < 0 && errno == EINTR);
    return rc > 0;
}

void NameOf(const sockaddr_storage& address, socklen_t length, std::string& ip, int& port) {
    char host[NI_MAXHOST] = {}, service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host, sizeof host, service,
                    sizeof service, NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host;
    port = std::atoi(service);
}

// One connection's socket as the library reads and writes it. Every read of a request must
// finish before the request's deadline, however steadily the client trickles bytes.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int sock, milliseconds readTimeout, milliseconds writeTimeout)
        : _sock(sock), _readTimeout(readTimeout), _writeTimeout(writeTimeout) {}

    // Waits for the next request of the connection; false when none comes within `idle` or
    // `stopping` says the server is going.
    template <class Stopping>
    bool WaitForRequest(milliseconds idle, Stopping stopping) {
        constexpr milliseconds kSlice{50};  // how soon an idle connection notices a stop
        for (auto end = Clock::now() + idle; !Buffered();) {
            if (stopping()) return false;
            auto left = std::chrono::duration_cast<milliseconds>(end - Clock::now());
            if (left.count() <= 0) return false;
            if (WaitFor(_sock, POLLIN, std::min(left, kSlice))) return true;
        }
        return true;
    }
    void StartRequest(milliseconds deadline) { _deadline = Clock::now() + deadline; }

    bool is_readable() const override { return Buffered() || WaitFor(_sock, POLLIN, ReadWait()); }
    bool is_writable() const override { return WaitFor(_sock, POLLOUT, _writeTimeout); }

    ssize_t read(char* ptr, size_t size) override {
        if (!Buffered()) {
            if (!is_readable()) return -1;
            ssize_t n;
            do {
                n = ::recv(_sock, _buffer.data(), _buffer.size(), 0);
            } while (n < 0 && errno == EINTR);
            if (n <= 0) return n;
            _begin = 0;
            _end = static_cast<std::size_t>(n);
        }
        std::size_t n = std::min(size, _end - _begin);
        std::memcpy(ptr, _buffer.data() + _begin, n);
        _begin += n;
        return static_cast<ssize_t>(n);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        ssize_t n;
        do {
            n = ::send(_sock, ptr, size, MSG_NOSIGNAL);
        } while (n < 0 && errno == EINTR);
        return n;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getpeername(_sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            NameOf(address, length, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (getsockname(_sock, reinterpret_cast<sockaddr*>(&address), &length) == 0)
            NameOf(address, length, ip, port);
    }
    socket_t socket() const override { return _sock; }

private:
    bool Buffered() const { return _begin < _end; }
    milliseconds ReadWait() const {
        auto left = std::chrono::duration_cast<milliseconds>(_deadline - Clock::now());
        return std::min(left, _readTimeout);
    }

    int _sock;
    milliseconds _readTimeout;
    milliseconds _writeTimeout;
    Clock::time_point _deadline = Clock::now();
    std::array<char, 4096> _buffer{};
    std::size_t _begin = 0;
    std::size_t _end = 0;
};

}  // namespace

HttpServer::HttpServer(HttpLimits limits) : _limits(limits) {
    new_task_queue = [workers = _limits.workers] { return new httplib::ThreadPool(workers); };
    // SO_REUSEADDR lets a restarted server bind while its old connections linger; the library's
    // default, SO_REUSEPORT, would also let a second server listen on the port and take half of
    // its connections.
    set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
}

int HttpServer::Bind(const std::string& host, int port, std::string& error) {
    errno = 0;
    int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound <= 0) {
        int why = errno;
        error = Format("cannot listen on {0}:{1}{2}", host, port,
                       why ? std::string(": ") + std::strerror(why) : "");
        return -1;
    }
    // The library listens with a backlog of 5; a burst beyond it waits a second for the client
    // to send its connection request again. Listening again on Linux only changes the backlog.
    ::listen(svr_sock_, _limits.backlog);
    return bound;
}

bool HttpServer::process_and_close_socket(socket_t sock) {
    DeadlineStream stream(sock, ToMilliseconds(read_timeout_sec_, read_timeout_usec_),
                          ToMilliseconds(write_timeout_sec_, write_timeout_usec_));
    auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
    auto setup = [&stream](httplib::Request& req) {
        req.ranges.clear();
        stream.get_local_ip_and_port(req.local_addr, req.local_port);
    };
    bool served = false;
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.WaitForRequest(_limits.idleTimeout, stopping)) break;
        stream.StartRequest(_limits.requestDeadline);
        bool closed = false;
        served = process_request(stream, left == 1, closed, setup);
        if (!served || closed) break;
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace zr::server
