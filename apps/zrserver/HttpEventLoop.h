// The loop zrserver serves its connections with. One thread waits on every socket with epoll and
// reads what arrives into the connection's buffer; only a request that is whole goes to the
// worker pool, and the answer comes back to the loop to be sent. A slow or idle client therefore
// costs a small buffer and never a thread. The loop caps connections in all and per client
// address, keeps every buffer under one memory budget, holds each connection to the deadline of
// what it waits for, answers what it refuses itself once and then closes, and gives memory back
// to the system after a burst.
#pragma once

#include <sys/types.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/zrserver/HttpConnection.h"
#include "apps/zrserver/HttpLimits.h"

namespace httplib {
class ThreadPool;
}

namespace zr::server {

class HttpEventLoop {
public:
    struct Answer {
        std::string text;  // status line, headers and body
        bool close = false;
    };
    // Answers one whole request; runs on a worker thread. `last`: the connection's last allowed.
    using Handler = std::function<Answer(const std::string& request, const HttpConnection::Address& peer,
                                         const HttpConnection::Address& local, bool last)>;
    // The whole answer the loop sends when it refuses with `status` itself.
    using Refusal = std::function<std::string(int status)>;

    // `listenFd`: a listening socket (the caller keeps and closes it); `keepAliveMax`: requests
    // one connection may make.
    HttpEventLoop(int listenFd, HttpLimits limits, std::size_t keepAliveMax, Handler handler,
                  Refusal refusal);
    ~HttpEventLoop();
    HttpEventLoop(const HttpEventLoop&) = delete;
    HttpEventLoop& operator=(const HttpEventLoop&) = delete;

    // Serves until Stop, then finishes the answers in flight (for a second at most), closes every
    // connection and joins the workers.
    void Run();
    // From any thread, also before Run.
    void Stop();

private:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    struct Finished {
        std::uint64_t connection;
        Answer answer;
    };

    void Accept(TimePoint now);
    void Admit(int fd, HttpConnection::Address peer, TimePoint now);
    void RefuseAtOnce(int fd, int status);
    void OnEvent(std::uint64_t id, std::uint32_t events, TimePoint now);
    void OnWake(TimePoint now);

    // Each of these returns false once the connection is gone.
    bool Receive(HttpConnection& c, TimePoint now);
    bool Advance(HttpConnection& c, TimePoint now);
    void Dispatch(HttpConnection& c, std::string request);
    void OnAnswered(Finished finished, TimePoint now);
    bool Flush(HttpConnection& c, TimePoint now);
    bool Answered(HttpConnection& c, TimePoint now);
    bool Refuse(HttpConnection& c, int status, std::string_view reason, TimePoint now);
    bool StartClosing(HttpConnection& c, TimePoint now);
    const std::string& RefusalText(int status);
    void Drop(HttpConnection& c);

    void Sweep(TimePoint now);
    void ExpireDeadlines(TimePoint now);
    void BeginStop(TimePoint now);
    void ReturnMemoryAfterBurst();
    void ReportRefusals(TimePoint now);
    void WatchListener(bool on);
    void ShutdownWorkers();

    const int _listen;
    const HttpLimits _limits;
    const std::size_t _keepAliveMax;
    const std::size_t _inputCap;  // bytes one connection buffers: its largest request
    std::size_t _maxConnections;
    Handler _handler;
    Refusal _refusal;
    std::unordered_map<int, std::string> _refusals;

    int _epoll = -1;
    int _wake = -1;
    std::unique_ptr<httplib::ThreadPool> _workers;
    bool _workersJoined = false;
    std::mutex _finishedMutex;
    std::vector<Finished> _finished;
    std::atomic<bool> _stopRequested{false};

    std::unordered_map<std::uint64_t, std::unique_ptr<HttpConnection>> _connections;
    std::unordered_map<std::string, std::size_t> _perAddress;
    std::uint64_t _nextId = 2;   // 0 and 1 are the listener and the wake-up
    std::size_t _held = 0;       // bytes buffered for all connections
    std::size_t _highWater = 0;  // connections at the top of the last burst
    bool _stopping = false;
    bool _listening = false;
    TimePoint _stopDeadline;
    TimePoint _resumeAccepting;
    TimePoint _nextRefusalReport;
    std::size_t _refusedConnections = 0;
    std::array<char, 16 * 1024> _scratch{};
};

}  // namespace zr::server
