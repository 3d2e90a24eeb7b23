/*
 * Runs many client connections on one thread with epoll and hands whole requests to a pool of
 * workers. A connection goes from waiting to receiving, serving and sending, then back to waiting
 * or on to closing. Workers never touch a connection: they get copies, put the answer in a list
 * under a mutex and wake the loop through an eventfd. Functions here that return bool return false
 * once the connection is destroyed, and the caller must not use it after that. Deadlines, paused
 * accepting and memory return are handled by a periodic sweep.
 */
#include "apps/zrserver/HttpEventLoop.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <malloc.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace zr::server {
namespace {

using std::chrono::milliseconds;

// Events carry an id instead of a pointer, so one for a connection already dropped is looked up
// and ignored. Connection ids must stay clear of these two.
constexpr std::uint64_t kListenerId = 0;
constexpr std::uint64_t kWakeId = 1;
// Deadlines are checked only in the sweep, so one may be noticed about this much late.
constexpr milliseconds kSweepInterval{50};
constexpr milliseconds kAcceptPause{100};  // after running out of file descriptors
constexpr milliseconds kStopGrace{1000};
constexpr std::chrono::seconds kRefusalReportInterval{10};
// A burst is over once this many connections came and three quarters of them went.
constexpr std::size_t kBurstConnections = 64;

HttpConnection::Address AddressOf(const sockaddr_storage& address) {
    HttpConnection::Address result;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        result.port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        result.port = ntohs(v6.sin6_port);
    }
    result.ip = text;
    // An IPv4 client on a dual-stack socket counts as the IPv4 address it is.
    if (result.ip.starts_with("::ffff:") && result.ip.find('.') != std::string::npos) result.ip.erase(0, 7);
    return result;
}

HttpConnection::Address LocalAddressOf(int fd) {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return {};
    return AddressOf(address);
}

// On these edge-triggered sockets this is the point where reading or writing may stop: a new event
// follows when the socket becomes ready again.
bool WouldBlock(int error) {
    return error == EAGAIN || error == EWOULDBLOCK;
}

}  // namespace

// At least one request per connection and one worker are enforced, since with no worker a request
// would never be answered. The input cap follows from the limits: a line of 8192, a head of 16384
// and a body of 65536 give 8192 + 16384 + 196608 + 64 = 221248 bytes. The listener is not watched
// until Run.
HttpEventLoop::HttpEventLoop(int listenFd, HttpLimits limits, std::size_t keepAliveMax, Handler handler,
                             Refusal refusal)
    : _listen(listenFd),
      _limits(limits),
      _keepAliveMax(std::max<std::size_t>(keepAliveMax, 1)),
      _inputCap(limits.request.maxLine + limits.request.maxHead + 3 * limits.request.maxBody + 64),
      _maxConnections(limits.maxConnections),
      _handler(std::move(handler)),
      _refusal(std::move(refusal)),
      _epoll(epoll_create1(EPOLL_CLOEXEC)),
      _wake(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)),
      _workers(std::make_unique<httplib::ThreadPool>(std::max<std::size_t>(limits.workers, 1))) {
    epoll_event wake{};
    wake.events = EPOLLIN;
    wake.data.u64 = kWakeId;
    epoll_ctl(_epoll, EPOLL_CTL_ADD, _wake, &wake);
}

HttpEventLoop::~HttpEventLoop() {
    // Comes first because running jobs still write to the finished list and the eventfd.
    ShutdownWorkers();
    _connections.clear();
    if (_listening) epoll_ctl(_epoll, EPOLL_CTL_DEL, _listen, nullptr);
    ::close(_wake);
    ::close(_epoll);
}

void HttpEventLoop::Stop() {
    // Set before the wake-up, so the loop finds the request when it returns from waiting. Stop
    // does not wait for the loop to end.
    _stopRequested = true;
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(_wake, &one, sizeof one);
}

void HttpEventLoop::Run() {
    WatchListener(true);
    std::array<epoll_event, 256> events;
    TimePoint nextSweep = Clock::now() + kSweepInterval;
    for (;;) {
        // Clamped at zero because epoll_wait takes a negative timeout as waiting forever.
        int wait = static_cast<int>(std::max<milliseconds::rep>(
            0, std::chrono::duration_cast<milliseconds>(nextSweep - Clock::now()).count()));
        // An interrupted wait returns -1, which skips the event loop below and still reaches the
        // stop and sweep checks.
        int count = epoll_wait(_epoll, events.data(), static_cast<int>(events.size()), wait);
        TimePoint now = Clock::now();
        for (int i = 0; i < count; ++i) {
            std::uint64_t id = events[i].data.u64;
            if (id == kListenerId)
                Accept(now);
            else if (id == kWakeId)
                OnWake(now);
            else
                OnEvent(id, events[i].events, now);
        }
        if (_stopRequested && !_stopping) BeginStop(now);
        if (now >= nextSweep) {
            Sweep(now);
            nextSweep = now + kSweepInterval;
        }
        if (_stopping && (_connections.empty() || now >= _stopDeadline)) break;
    }
    // Workers may still be busy after the grace time. They know connections only by id, so
    // clearing these before the join is allowed; their late answers are not sent.
    _connections.clear();
    ShutdownWorkers();
}

// ---- Connections coming and going ----

void HttpEventLoop::Accept(TimePoint now) {
    while (!_stopping) {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        int fd =
            accept4(_listen, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // A signal, or a client that left before being accepted, says nothing about the next
            // one in the queue.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of descriptors or memory: the waiting connections stay queued a moment.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The listener is level-triggered and would report the same waiting connections
                // again at once, spinning the loop. Sweep watches it again after the pause.
                WatchListener(false);
                _resumeAccepting = now + kAcceptPause;
            }
            return;
        }
        Admit(fd, AddressOf(address), now);
    }
}

void HttpEventLoop::Admit(int fd, HttpConnection::Address peer, TimePoint now) {
    // The total is checked first, so a full server adds no entries to the per-address map.
    if (_connections.size() >= _maxConnections) return RefuseAtOnce(fd, 503);
    // Creates a zero entry for a new address. It is raised only once epoll has accepted the
    // socket, so a failure before that must remove a zero entry again.
    std::size_t& fromPeer = _perAddress[peer.ip];
    if (fromPeer >= _limits.maxConnectionsPerAddress) return RefuseAtOnce(fd, 429);
    int one = 1;
    // Small answers otherwise wait for the client's delayed acknowledgement (about 40 ms each).
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::uint64_t id = _nextId++;
    // The connection owns the descriptor from here on, so the early return below closes it too.
    auto connection =
        std::make_unique<HttpConnection>(id, fd, std::move(peer), LocalAddressOf(fd), _limits.request, _held);
    connection->deadline = now + _limits.idleTimeout;
    // Edge-triggered for both directions: registered once, never changed.
    epoll_event event{};
    // Being edge-triggered, an event is not repeated for bytes left unread. Receive and Flush
    // therefore go on until the socket would block, or remember why they stopped.
    event.events = EPOLLIN | EPOLLOUT | EPOLLRDHUP | EPOLLET;
    event.data.u64 = id;
    if (epoll_ctl(_epoll, EPOLL_CTL_ADD, fd, &event) != 0) {
        if (fromPeer == 0) _perAddress.erase(connection->peer.ip);
        return;
    }
    ++fromPeer;
    _connections.emplace(id, std::move(connection));
    _highWater = std::max(_highWater, _connections.size());
}

// Over a cap: one answer if the socket takes it at once, then closed.
void HttpEventLoop::RefuseAtOnce(int fd, int status) {
    const std::string& answer = RefusalText(status);
    // The socket is not registered with epoll, so there is no second try. MSG_NOSIGNAL keeps a
    // client that has already gone from raising SIGPIPE.
    [[maybe_unused]] auto sent = ::send(fd, answer.data(), answer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
    ++_refusedConnections;
}

void HttpEventLoop::Drop(HttpConnection& c) {
    // Needs the peer's address, so it precedes the erase that destroys c. An address with no
    // connections left leaves the map, which keeps it from growing with every client ever seen.
    auto address = _perAddress.find(c.peer.ip);
    if (address != _perAddress.end() && --address->second == 0) _perAddress.erase(address);
    _connections.erase(c.id);
}

// ---- Reading requests ----

void HttpEventLoop::OnEvent(std::uint64_t id, std::uint32_t events, TimePoint now) {
    auto it = _connections.find(id);
    // An earlier event of the same batch may have dropped this connection.
    if (it == _connections.end()) return;
    HttpConnection& c = *it->second;
    if (events & EPOLLERR) return Drop(c);
    // Flushing first can finish an answer and free room for the read that follows; false means c
    // is gone.
    if ((events & EPOLLOUT) && !c.Unsent().empty() && !Flush(c, now)) return;
    // A hang-up is read like data: bytes sent before it are still taken, and recv then returns 0.
    if (events & (EPOLLIN | EPOLLRDHUP | EPOLLHUP)) Receive(c, now);
}

bool HttpEventLoop::Receive(HttpConnection& c, TimePoint now) {
    for (;;) {
        // Once the last answer is decided, whatever else comes is never read as a request.
        bool discard = c.phase == HttpConnection::Phase::Closing ||
                       (c.closeAfterAnswer && c.phase == HttpConnection::Phase::Sending);
        // With a cap of 1000 and 900 bytes buffered, at most 100 are read; the next round has no
        // room and pauses. Discarded bytes are not stored, so the cap does not apply to them.
        std::size_t room = discard ? _scratch.size() : std::min(_scratch.size(), _inputCap - c.buffered());
        if (room == 0) {
            // No new event comes for what already waits in the socket, so Answered has to resume
            // reading by itself.
            c.readPaused = true;
            return true;
        }
        ssize_t n = ::recv(c.fd, _scratch.data(), room, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (WouldBlock(errno)) return true;
            Drop(c);
            return false;
        }
        if (n == 0) {
            c.peerDone = true;
            // A request cut short can never be whole; an answer in flight is still sent.
            bool answering =
                c.phase == HttpConnection::Phase::Serving || c.phase == HttpConnection::Phase::Sending;
            if (answering) return true;
            Drop(c);
            return false;
        }
        if (discard) continue;
        // Checked before storing, so received bytes cannot carry the total past the budget.
        if (_held + static_cast<std::size_t>(n) > _limits.memoryBudget)
            return Refuse(c, 503, "the server's memory budget is spent", now);
        c.Append(std::string_view(_scratch.data(), static_cast<std::size_t>(n)));
        if (!Advance(c, now)) return false;
    }
}

bool HttpEventLoop::Advance(HttpConnection& c, TimePoint now) {
    using Phase = HttpConnection::Phase;
    using Kind = HttpConnection::Next::Kind;
    // Stops as soon as a request is being served, so a connection has one request with the workers
    // at a time and pipelined answers keep their order.
    while (c.phase == Phase::Waiting || c.phase == Phase::Receiving) {
        if (c.buffered() == 0) {
            if (!c.peerDone) return true;
            Drop(c);
            return false;
        }
        if (c.phase == Phase::Waiting) {
            c.phase = Phase::Receiving;
            // Set at the first byte and not extended by later ones, so a client that trickles its
            // request still runs into it.
            c.deadline = now + _limits.requestDeadline;
        }
        HttpConnection::Next next = c.Take();
        switch (next.kind) {
            case Kind::Wait:
                if (!c.peerDone) return true;
                Drop(c);
                return false;
            case Kind::Continue:
                // Phase and deadline stay as they are. The next round calls Take again, which asks
                // for this only once per request.
                c.Queue(std::string(HttpConnection::kContinue));
                if (!Flush(c, now)) return false;
                break;
            case Kind::Refuse:
                return Refuse(c, next.status, next.reason, now);
            case Kind::Serve:
                c.phase = Phase::Serving;
                Dispatch(c, std::move(next.request));
                return true;
        }
    }
    return true;
}

// ---- Answering ----

void HttpEventLoop::Dispatch(HttpConnection& c, std::string request) {
    // With a maximum of 100, the request arriving after 99 answers is the last; the handler is
    // told, so its answer can say so.
    bool last = c.served + 1 >= _keepAliveMax;
    _workers->enqueue([this, id = c.id, request = std::move(request), peer = c.peer, local = c.local, last] {
        Finished finished{id, _handler(request, peer, local, last)};
        {
            // The answer is in the list before the eventfd is written, so the woken loop finds it.
            std::lock_guard lock(_finishedMutex);
            _finished.push_back(std::move(finished));
        }
        std::uint64_t one = 1;
        [[maybe_unused]] auto written = ::write(_wake, &one, sizeof one);
    });
}

void HttpEventLoop::OnWake(TimePoint now) {
    std::uint64_t count = 0;
    // The counter is reset before the list is taken. The other way round, an answer added in
    // between would lose its wake-up. Several writes may merge into one, so the whole list is
    // handled.
    [[maybe_unused]] auto read = ::read(_wake, &count, sizeof count);
    std::vector<Finished> finished;
    {
        std::lock_guard lock(_finishedMutex);
        finished.swap(_finished);
    }
    for (auto& f : finished) OnAnswered(std::move(f), now);
}

void HttpEventLoop::OnAnswered(Finished finished, TimePoint now) {
    auto it = _connections.find(finished.connection);
    if (it == _connections.end()) return;
    HttpConnection& c = *it->second;
    ++c.served;
    c.closeAfterAnswer = finished.answer.close || c.peerDone || _stopping;
    // The total still includes the request being answered, whose bytes Queue releases only
    // afterwards. With a budget of 100, 80 held and an answer of 30, the result is 503.
    if (_held + finished.answer.text.size() > _limits.memoryBudget) {
        Log::Warning(Format("[HttpServer::Answer] The server's memory budget is spent; {0} is answered 503",
                            c.peer.ip));
        finished.answer.text = RefusalText(503);
        c.closeAfterAnswer = true;
    }
    c.Queue(std::move(finished.answer.text));
    c.phase = HttpConnection::Phase::Sending;
    c.deadline = now + _limits.writeTimeout;
    // Sent at once: the socket's writable edge has probably passed already, and another comes only
    // after a send would block.
    Flush(c, now);
}

bool HttpEventLoop::Flush(HttpConnection& c, TimePoint now) {
    for (;;) {
        std::string_view unsent = c.Unsent();
        if (unsent.empty()) break;
        ssize_t n = ::send(c.fd, unsent.data(), unsent.size(), MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (WouldBlock(errno)) return true;
            Drop(c);
            return false;
        }
        // Each bit of progress renews the write timeout, but only for an answer. A "100 Continue"
        // must not extend the deadline of the request being received.
        if (c.phase == HttpConnection::Phase::Sending) c.deadline = now + _limits.writeTimeout;
        if (c.Sent(static_cast<std::size_t>(n))) break;
    }
    return c.phase == HttpConnection::Phase::Sending ? Answered(c, now) : true;
}

bool HttpEventLoop::Answered(HttpConnection& c, TimePoint now) {
    if (c.closeAfterAnswer) return StartClosing(c, now);
    c.phase = HttpConnection::Phase::Waiting;
    c.deadline = now + _limits.idleTimeout;
    // The next request may already be buffered (pipelined), or still in the socket.
    if (!Advance(c, now)) return false;
    if (c.readPaused) {
        c.readPaused = false;
        return Receive(c, now);
    }
    return true;
}

bool HttpEventLoop::Refuse(HttpConnection& c, int status, std::string_view reason, TimePoint now) {
    Log::Info(Format("[HttpServer::Refuse] {0} to {1}: {2}", status, c.peer.ip, reason));
    // After a refusal the remaining bytes have no known request boundary, so they are dropped and
    // the connection is marked to close before Flush can finish the answer.
    c.DropInput();
    c.closeAfterAnswer = true;
    c.phase = HttpConnection::Phase::Sending;
    c.deadline = now + _limits.writeTimeout;
    c.Queue(RefusalText(status));
    return Flush(c, now);
}

// A flood of refusals should not build the same answer again each time.
const std::string& HttpEventLoop::RefusalText(int status) {
    auto it = _refusals.find(status);
    if (it == _refusals.end()) it = _refusals.emplace(status, _refusal(status)).first;
    return it->second;
}

bool HttpEventLoop::StartClosing(HttpConnection& c, TimePoint now) {
    c.DropInput();
    ::shutdown(c.fd, SHUT_WR);
    // Otherwise the connection lingers and drops what still arrives, because closing a socket with
    // unread data can reset it and cost the client the end of the answer.
    if (c.peerDone || _stopping) {
        Drop(c);
        return false;
    }
    c.phase = HttpConnection::Phase::Closing;
    c.deadline = now + _limits.lingerTime;
    return Receive(c, now);
}

// ---- Housekeeping ----

void HttpEventLoop::Sweep(TimePoint now) {
    ExpireDeadlines(now);
    if (!_listening && !_stopping && now >= _resumeAccepting) WatchListener(true);
    ReportRefusals(now);
    ReturnMemoryAfterBurst();
}

void HttpEventLoop::ExpireDeadlines(TimePoint now) {
    // Ids are collected first, since refusing or dropping erases from the map being walked.
    // Connections being served are left out: no deadline here limits a handler.
    std::vector<std::uint64_t> expired;
    for (const auto& [id, c] : _connections) {
        if (c->phase != HttpConnection::Phase::Serving && now >= c->deadline) expired.push_back(id);
    }
    for (std::uint64_t id : expired) {
        auto it = _connections.find(id);
        if (it == _connections.end()) continue;
        HttpConnection& c = *it->second;
        // Only a client halfway through a request is told why; in the other phases the connection
        // just ends.
        if (c.phase == HttpConnection::Phase::Receiving)
            Refuse(c, 408, "request not whole within its deadline", now);
        else
            Drop(c);
    }
}

void HttpEventLoop::BeginStop(TimePoint now) {
    _stopping = true;
    _stopDeadline = now + kStopGrace;
    WatchListener(false);
    std::vector<std::uint64_t> idle;
    for (auto& [id, c] : _connections) {
        bool answering =
            c->phase == HttpConnection::Phase::Serving || c->phase == HttpConnection::Phase::Sending;
        // Answers under way may finish within the grace time. Everything else goes now, including
        // half-received requests.
        if (answering)
            c->closeAfterAnswer = true;
        else
            idle.push_back(id);
    }
    for (std::uint64_t id : idle) Drop(*_connections.at(id));
}

// The buffers of a burst are freed, but the allocator keeps the pages unless asked.
void HttpEventLoop::ReturnMemoryAfterBurst() {
    // After a peak of 100 the trim happens at 25 connections, not at 26. The mark then restarts
    // from 25, so another trim needs a new burst of at least 64.
    if (_highWater < kBurstConnections || _connections.size() > _highWater / 4) return;
    malloc_trim(0);
    _highWater = _connections.size();
}

void HttpEventLoop::ReportRefusals(TimePoint now) {
    // Refusals are counted and reported together, so a flood does not write a log line for each
    // connection.
    if (_refusedConnections == 0 || now < _nextRefusalReport) return;
    Log::Warning(
        Format("[HttpServer::Accept] Refused {0} connections over the limits ({1} in all, {2} from one "
               "address)",
               _refusedConnections, _maxConnections, _limits.maxConnectionsPerAddress));
    _refusedConnections = 0;
    _nextRefusalReport = now + kRefusalReportInterval;
}

void HttpEventLoop::WatchListener(bool on) {
    if (on == _listening) return;
    if (on) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.u64 = kListenerId;
        // If registering fails this stays false, and a later sweep tries again.
        _listening = epoll_ctl(_epoll, EPOLL_CTL_ADD, _listen, &event) == 0;
    } else {
        epoll_ctl(_epoll, EPOLL_CTL_DEL, _listen, nullptr);
        _listening = false;
    }
}

void HttpEventLoop::ShutdownWorkers() {
    // Both the end of Run and the destructor come here; the pool is shut down once.
    if (_workersJoined) return;
    _workersJoined = true;
    _workers->shutdown();
}

}  // namespace zr::server
