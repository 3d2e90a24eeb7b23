// One client connection as the event loop keeps it: the bytes received and not yet served, the
// answer going back, where the connection stands and until when it may stay there. Only the loop's
// thread touches it (a request a worker answers is a copy). Every byte it buffers is counted in the
// total the loop keeps for all connections, so that total is a true bound on their memory.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "apps/zrserver/HttpRequestParser.h"

namespace zr::server {

class HttpConnection {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    enum class Phase {
        Waiting,    // for the first byte of a request, until the idle timeout
        Receiving,  // for the rest of it, until the request's deadline
        Serving,    // a worker answers it
        Sending,    // the answer, until the write timeout passes without progress
        Closing,    // answered and shut for writing: what the client still sends is dropped
    };
    struct Address {
        std::string ip;
        int port = 0;
    };
    // What the buffered bytes call for next.
    struct Next {
        enum class Kind { Wait, Continue, Serve, Refuse } kind = Kind::Wait;
        std::string request;  // Serve: the whole request, without its "Expect: 100-continue"
        int status = 0;       // Refuse: the status to answer with
        std::string_view reason;
    };

    // Sent when the head asked for it, before the client sends the body.
    static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

    // `fd` is closed with the connection (-1: none); `held` is the loop's total of buffered bytes.
    HttpConnection(std::uint64_t id, int fd, Address peer, Address local, HttpRequestLimits limits,
                   std::size_t& held);
    ~HttpConnection();
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    void Append(std::string_view received);
    // Reads the buffered bytes as far as they go. After Serve the request is taken out of the
    // buffer (what follows is the next one, pipelined) and the caller answers it; after Refuse the
    // rest of the connection is never read as requests.
    Next Take();
    std::size_t buffered() const { return _input.size(); }
    void DropInput();

    // The answer (or the "100 Continue" before the body) to send after what is already queued.
    void Queue(std::string answer);
    std::string_view Unsent() const { return std::string_view(_output).substr(_sent); }
    // `count` bytes of Unsent() went out; true once nothing is left.
    bool Sent(std::size_t count);

    // How many answers this connection had; the last one allowed closes it.
    std::size_t served = 0;

    const std::uint64_t id;
    const int fd;
    const Address peer;
    const Address local;
    Phase phase = Phase::Waiting;
    TimePoint deadline;
    bool closeAfterAnswer = false;  // the answer being sent is its last
    bool peerDone = false;          // the client closed its side
    bool readPaused = false;        // the buffer is full until the answer in flight goes out

private:
    void Count(std::size_t before, std::size_t after);

    HttpRequestParser _parser;
    std::string _input;
    std::string _output;
    std::size_t _sent = 0;
    std::size_t _serving = 0;  // bytes of the request a worker answers
    bool _continued = false;   // "100 Continue" queued for the request being received
    std::size_t& _held;
};

}  // namespace zr::server
