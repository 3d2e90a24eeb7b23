/*
 * Gives client tests a live HTTP or HTTPS server and two kinds of unresponsive port, all on
 * loopback ports the system picks. LoopbackServer binds in its constructor, so its URL is known
 * before Start launches the accept loop on a second thread. The dead ends share a raw-socket
 * helper: SilentPort keeps its socket listening, while RefusedPort closes it at once.
 */
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace zr::test {
namespace {

// Binding to port 0 lets the kernel choose a free port; getsockname then reads the choice back
// into the caller's variable. The caller owns the returned descriptor.
int BindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        throw std::runtime_error("cannot bind a loopback socket");
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

std::string LoopbackUrl(int port, const std::string& path) {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

}  // namespace

std::string LoopbackCertificateFile() {
    return ZR_WEB_TEST_TLS_DIR "/loopback-cert.pem";
}

LoopbackServer::LoopbackServer(Scheme scheme) {
    if (scheme == Scheme::Https) {
        const std::string key = ZR_WEB_TEST_TLS_DIR "/loopback-key.pem";
        _server = std::make_unique<httplib::SSLServer>(LoopbackCertificateFile().c_str(), key.c_str());
        _scheme = "https";
    } else {
        _server = std::make_unique<httplib::Server>();
        _scheme = "http";
    }
    // One request per connection: curl's idle connection would otherwise hold stop() for the
    // whole keep-alive time-out.
    _server->set_keep_alive_max_count(1);
    _port = _server->bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("cannot bind the loopback server");
}

LoopbackServer::~LoopbackServer() {
    // Without a Start call there is no thread to stop or join.
    if (!_thread.joinable()) return;
    _server->stop();
    _thread.join();
}

void LoopbackServer::Start() {
    _thread = std::thread([this] { _server->listen_after_bind(); });
    // stop() only takes effect once the accept loop runs.
    for (int i = 0; i < 5000 && !_server->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // The loop above waits up to 5000 sleeps of 1 ms, so about five seconds, before this gives up.
    if (!_server->is_running()) throw std::runtime_error("the loopback server did not start");
}

std::string LoopbackServer::Url(const std::string& path) const {
    return _scheme + "://127.0.0.1:" + std::to_string(_port) + path;
}

SilentPort::SilentPort() {
    // The kernel completes handshakes for a listening socket by itself, so clients connect and
    // then wait for a reply.
    _socket = BindLoopback(_port);
    ::listen(_socket, 8);
}

SilentPort::~SilentPort() {
    ::close(_socket);
}

std::string SilentPort::Url(const std::string& path) const {
    return LoopbackUrl(_port, path);
}

int RefusedPort() {
    int port = 0;
    ::close(BindLoopback(port));
    return port;
}

}  // namespace zr::test
