// A load run of zrserver from loopback clients: ordinary connections asking for configuration,
// news and pictures (every 20th request malformed) while slow and idle clients hold connections
// from 127.0.0.2-127.0.0.9: a third connect and say nothing, a third trickle a request head one
// line every half second, a third send a head and trickle a large body 2 KB at a time. Each one
// the server cuts off connects again, so they stay about as many as asked. Prints requests per
// second, p50/p99/max latency of the ordinary requests against the goal (p99 under 100 ms), errors,
// how many slow clients were connected, and the server's memory before, at the peak and after the
// slow clients left.
//
//   zr_bench_zrserver_load [--server PATH] [--connections N] [--slow N] [--seconds S]
//
// Defaults: the zrserver built beside this program, 20 ordinary connections, 1,000 slow or idle
// ones, 10 s. Exit status 0 when no ordinary request failed and the goal was met.
#include <arpa/inet.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Starts zrserver as a child process, loads it from one thread per connection and prints what the
// threads measured. The server's port comes from the first line it prints, and a port of 0 means
// that the start failed. Slow and ordinary clients share one end time; main joins them before it
// reads the results, so the report needs no lock. The data folder outlives the server, which stops
// when the inner block in main ends.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Options {
    std::string server = ZRSERVER_PATH;
    int connections = 20;
    int slow = 1000;
    int seconds = 10;
};

constexpr double kGoalP99Ms = 100;

// ---- The server under test ----

class ServerProcess {
public:
    ServerProcess(const std::string& path, const fs::path& data) {
        std::string init = path + " init-sample --data '" + data.string() + "' --assets '" +
                           ZR_BENCH_ASSETS_DIR + "' > /dev/null";
        if (std::system(init.c_str()) != 0) return;
        int out[2];
        if (pipe(out) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::string dataArg = data.string();
        std::vector<char*> argv{const_cast<char*>(path.c_str()), const_cast<char*>("--data"), dataArg.data(),
                                const_cast<char*>("--port"),     const_cast<char*>("0"),      nullptr};
        if (posix_spawn(&_pid, path.c_str(), &actions, nullptr, argv.data(), environ) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        std::string line;
        char c = 0;
        pollfd fd{out[0], POLLIN, 0};
        while (poll(&fd, 1, 10000) > 0 && read(out[0], &c, 1) == 1 && c != '\n') line += c;
        close(out[0]);
        auto colon = line.rfind(':');
        if (line.rfind("listening on", 0) == 0 && colon != std::string::npos)
            _port = std::atoi(line.c_str() + colon + 1);
    }
    ~ServerProcess() {
        if (_pid <= 0) return;
        kill(_pid, SIGTERM);
        waitpid(_pid, nullptr, 0);
    }
    int port() const { return _port; }
    // The memory the server holds resident now (VmRSS) or held at most (VmHWM), in MiB.
    double MiB(const char* field) const {
        std::ifstream status("/proc/" + std::to_string(_pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind(field, 0) == 0) return std::atof(line.c_str() + std::strlen(field)) / 1024.0;
        }
        return 0;
    }

private:
    pid_t _pid = -1;
    int _port = 0;
};

// ---- Raw connections ----

// A connection from the loopback address `from` (one machine can be many clients).
int Connect(int port, const char* from = "127.0.0.1") {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from, &source.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// The head of the server's answer (up to its blank line), or what came before it closed.
std::string ReadHead(int fd, std::chrono::milliseconds wait) {
    std::string answer;
    char buffer[4096];
    // Searches the whole answer each time, because the blank line may be split between two reads.
    // Polling in slices of 50 ms lets the loop notice the deadline soon after it passes, even when
    // the server stays silent.
    for (auto end = Clock::now() + wait;
         Clock::now() < end && answer.find("\r\n\r\n") == std::string::npos;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    return answer;
}

// Requests no game sends: a broken request line, a path out of the folders, a news form of the
// wrong types, a list of ranges, a huge header.
std::vector<std::string> MalformedRequests() {
    // Kept in a variable so that Content-Length is computed from the body itself: the values are
    // wrong, the framing is right.
    const std::string form = "store=x&lang=;&game=-1";
    return {
        "NOT A REQUEST\r\n\r\n",
        "GET /pictures/..%2f..%2fetc%2fpasswd.png HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n",
        "POST /api/News/Get/Alone HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: "
        "application/x-www-form-urlencoded\r\nContent-Length: " +
            std::to_string(form.size()) + "\r\n\r\n" + form,
        "GET /pictures/sample_news.png HTTP/1.1\r\nHost: x\r\nRange: bytes=0-,0-,0-,0-,0-,0-,0-,0-\r\n"
        "Connection: close\r\n\r\n",
        "GET / HTTP/1.1\r\nX-Big: " + std::string(10000, 'b') + "\r\n\r\n",
    };
}

// True when the server answered with a status line.
bool SendMalformed(int port, const std::string& request) {
    int fd = Connect(port);
    // A refused connection counts as unanswered, just like silence.
    if (fd < 0) return false;
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    std::string answer = ReadHead(fd, 2s);
    ::close(fd);
    // An error status is a good answer here; what counts is a reply in HTTP instead of a dropped
    // connection.
    return answer.rfind("HTTP/1.1 ", 0) == 0;
}

// ---- Clients ----

struct Results {
    std::mutex mutex;
    std::vector<double> latenciesMs;
    long ordinary = 0;
    long failed = 0;
    long malformed = 0;
    long malformedUnanswered = 0;
};

void OrdinaryClient(int port, int index, Clock::time_point end, Results& results) {
    httplib::Client client("127.0.0.1", port);
    client.set_keep_alive(true);
    // As curl does by default: a form sent in two writes must not wait for a delayed ACK.
    client.set_tcp_nodelay(true);
    client.set_connection_timeout(2);
    client.set_read_timeout(5);
    const std::vector<std::string> malformedRequests = MalformedRequests();
    // Collected per thread and merged once at the end, so clients do not wait for one another's
    // lock while requests are being timed.
    std::vector<double> latencies;
    long failed = 0, malformed = 0, unanswered = 0;
    // Starting at the client's index puts neighbouring clients at different points of the mix, so
    // their malformed requests do not all fall together.
    for (long i = index; Clock::now() < end; ++i) {
        if (i % 20 == 19) {
            ++malformed;
            // Goes out on a raw socket of its own, leaving the kept-alive connection undisturbed.
            // The quotient walks through the list: i = 19 sends the first request, 39 the second,
            // and 119 (5 % 5 = 0) the first again.
            unanswered += !SendMalformed(
                port, malformedRequests[static_cast<std::size_t>(i / 20) % malformedRequests.size()]);
            continue;
        }
        auto start = Clock::now();
        // The remainder picks the request: 21 fetches the configuration, 22 posts the news form,
        // 23 fetches the picture.
        httplib::Result res = i % 3 == 0   ? client.Get("/Config_VX7_GooglePlay.json")
                              : i % 3 == 1 ? client.Post("/api/News/Get/Alone", "store=2&lang=1&game=118",
                                                         "application/x-www-form-urlencoded")
                                           : client.Get("/pictures/sample_news.png");
        // Recorded before the result is checked, so a request that times out raises the high
        // percentiles instead of vanishing from them.
        latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        // The test for a missing response has to come first, as the other two read from it. An
        // empty body with status 200 is a failure as well.
        failed += !res || res->status != 200 || res->body.empty();
    }
    std::lock_guard lock(results.mutex);
    results.latenciesMs.insert(results.latenciesMs.end(), latencies.begin(), latencies.end());
    results.ordinary += static_cast<long>(latencies.size());
    results.failed += failed;
    results.malformed += malformed;
    results.malformedUnanswered += unanswered;
}

// All slow and idle clients on one thread: every half second each trickling one sends its next
// line or byte; one the server closes connects again.
class SlowClients {
public:
    SlowClients(int port, int count) : _port(port), _fds(static_cast<std::size_t>(count), -1) {
        for (std::size_t i = 0; i < _fds.size(); ++i) Open(i);
    }
    ~SlowClients() {
        for (int fd : _fds)
            if (fd >= 0) ::close(fd);
    }

    // Trickles until `end`; samples how many are connected each round.
    void Run(Clock::time_point end) {
        std::vector<pollfd> polls(_fds.size());
        while (Clock::now() < end) {
            auto round = Clock::now() + 500ms;
            for (std::size_t i = 0; i < _fds.size(); ++i) Trickle(i);
            // Whatever the server sends a slow client (a refusal or a time-out) ends it.
            while (Clock::now() < round) {
                for (std::size_t i = 0; i < _fds.size(); ++i) polls[i] = {_fds[i], POLLIN, 0};
                if (::poll(polls.data(), polls.size(), 50) <= 0) continue;
                for (std::size_t i = 0; i < _fds.size(); ++i) {
                    if (polls[i].revents == 0) continue;
                    ++cutOff;
                    ::close(_fds[i]);
                    Open(i);
                }
            }
            long connected = 0;
            for (int fd : _fds) connected += fd >= 0;
            fewestConnected = std::min(fewestConnected, connected);
        }
    }

    long cutOff = 0;
    long fewestConnected = std::numeric_limits<long>::max();

private:
    enum Kind { Idle, SlowHead, SlowBody };
    Kind KindOf(std::size_t i) const { return static_cast<Kind>(i % 3); }

    void Open(std::size_t i) {
        const std::string from = "127.0.0." + std::to_string(2 + i % 8);
        _fds[i] = Connect(_port, from.c_str());
        if (_fds[i] < 0) return;
        if (KindOf(i) == SlowHead) Send(i, "GET /Config_VX7_GooglePlay.json HTTP/1.1\r\nHost: x\r\n");
        if (KindOf(i) == SlowBody)
            Send(i,
                 "POST /api/News/Get/Alone HTTP/1.1\r\nHost: x\r\nContent-Type: "
                 "application/x-www-form-urlencoded\r\nContent-Length: 60000\r\n\r\nlang=1&x=");
    }
    void Trickle(std::size_t i) {
        if (_fds[i] < 0) return Open(i);
        if (KindOf(i) == SlowHead) Send(i, "X-Slow: 1\r\n");
        if (KindOf(i) == SlowBody) Send(i, std::string(2048, 'x'));
    }
    void Send(std::size_t i, std::string_view text) {
        ::send(_fds[i], text.data(), text.size(), MSG_NOSIGNAL);
    }

    int _port;
    std::vector<int> _fds;
};

void RaiseOpenFileLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

// Expects ascending order and q from 0 to 1. The position is cut down to a whole index, without
// interpolation: 200 samples at 0.99 give 197.01, so index 197.
double Percentile(const std::vector<double>& sorted, double q) {
    if (sorted.empty()) return 0;
    return sorted[static_cast<std::size_t>(q * static_cast<double>(sorted.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--server")
            options.server = argv[i + 1];
        else if (option == "--connections")
            options.connections = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--slow")
            options.slow = std::max(0, std::atoi(argv[i + 1]));
        else if (option == "--seconds")
            options.seconds = std::max(1, std::atoi(argv[i + 1]));
    }
    RaiseOpenFileLimit();
    fs::path data = fs::temp_directory_path() / ("zr-bench-load-" + std::to_string(getpid()));
    fs::remove_all(data);
    int status = 1;
    {
        ServerProcess server(options.server, data);
        if (server.port() <= 0) {
            std::fprintf(stderr, "zrserver did not start (%s)\n", options.server.c_str());
            fs::remove_all(data);
            return 1;
        }
        const double before = server.MiB("VmRSS:");
        Results results;
        auto slow = std::make_unique<SlowClients>(server.port(), options.slow);
        auto end = Clock::now() + std::chrono::seconds(options.seconds);
        std::thread slowThread([&] { slow->Run(end); });
        std::vector<std::thread> clients;
        for (int i = 0; i < options.connections; ++i)
            clients.emplace_back(OrdinaryClient, server.port(), i, end, std::ref(results));
        for (auto& client : clients) client.join();
        slowThread.join();
        const double during = server.MiB("VmRSS:");
        const double peak = server.MiB("VmHWM:");
        const long cutOff = slow->cutOff;
        const long fewest = options.slow ? slow->fewestConnected : 0;
        slow.reset();
        // The server gives a burst's memory back once it is over.
        std::this_thread::sleep_for(2s);
        const double after = server.MiB("VmRSS:");

        std::sort(results.latenciesMs.begin(), results.latenciesMs.end());
        const double p99 = Percentile(results.latenciesMs, 0.99);
        std::printf(
            "zrserver load: %d ordinary connections, %d slow or idle ones from 127.0.0.2-9, %d s; "
            "every 20th request malformed\n",
            options.connections, options.slow, options.seconds);
        std::printf("  requests/s      %.0f  (%ld ordinary, %ld malformed)\n",
                    double(results.ordinary + results.malformed) / options.seconds, results.ordinary,
                    results.malformed);
        std::printf("  latency         p50 %.2f ms   p99 %.2f ms   max %.2f ms\n",
                    Percentile(results.latenciesMs, 0.5), p99,
                    results.latenciesMs.empty() ? 0.0 : results.latenciesMs.back());
        std::printf("  goal            p99 under %.0f ms: %s\n", kGoalP99Ms,
                    p99 < kGoalP99Ms ? "met" : "MISSED");
        std::printf("  errors          %ld ordinary requests failed; %ld malformed left unanswered\n",
                    results.failed, results.malformedUnanswered);
        std::printf("  slow clients    at least %ld of %d connected at each half second; cut off %ld times\n",
                    fewest, options.slow, cutOff);
        std::printf(
            "  server memory   %.1f MiB before, %.1f MiB with the slow clients (peak %.1f), %.1f MiB 2 s "
            "after they left\n",
            before, during, peak, after);
        status = results.failed == 0 && p99 < kGoalP99Ms ? 0 : 1;
    }
    fs::remove_all(data);
    return status;
}
