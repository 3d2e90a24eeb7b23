// A cpp-httplib server on a free loopback port, running on its own thread for one test, plus the
// two kinds of dead ends a client meets: a port that refuses connections and one that never answers.
#pragma once

#include <httplib.h>

#include <memory>
#include <string>
#include <thread>

namespace zr::test {

// Self-signed certificate for 127.0.0.1 (test use only) that the TLS server presents.
std::string LoopbackCertificateFile();

class LoopbackServer {
public:
    enum class Scheme { Http, Https };
    explicit LoopbackServer(Scheme scheme = Scheme::Http);
    ~LoopbackServer();

    httplib::Server& http() { return *_server; }
    // Starts serving; add routes first.
    void Start();
    std::string Url(const std::string& path) const;

private:
    std::unique_ptr<httplib::Server> _server;
    std::thread _thread;
    std::string _scheme;
    int _port = 0;
};

// A socket that accepts connections into its backlog but never reads or answers.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    std::string Url(const std::string& path) const;

private:
    int _socket = -1;
    int _port = 0;
};

// A loopback port nothing listens on (bound once, then closed).
int RefusedPort();

}  // namespace zr::test
