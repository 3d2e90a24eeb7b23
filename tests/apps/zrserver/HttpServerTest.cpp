// The server under clients that do not play nicely: trickling request heads, idle connections from
// many addresses, malformed requests, lists of byte ranges, bursts of connections, a second server
// on the same port.
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "apps/zrserver/SampleData.h"
#include "tests/apps/zrserver/ServerFixture.h"

namespace zr::server::test {
namespace {

using namespace std::chrono_literals;

// A loopback TCP connection to `port` from the loopback address `from` (any of 127.0.0.0/8, so
// one machine can be many clients); non-blocking ones may still be connecting.
int Connect(int port, bool blocking = true, const char* from = "127.0.0.1") {
    int fd = ::socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in source{};
    source.sin_family = AF_INET;
    inet_pton(AF_INET, from, &source.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

// Everything the server sends on `fd` until it closes the connection or `wait` passes; `closed`
// says which.
std::string ReadUntilClosed(int fd, std::chrono::milliseconds wait, bool& closed) {
    std::string received;
    char buffer[4096];
    closed = false;
    for (auto end = std::chrono::steady_clock::now() + wait; std::chrono::steady_clock::now() < end;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            closed = true;
            break;
        }
        received.append(buffer, static_cast<std::size_t>(n));
    }
    return received;
}

// How many answers (status lines) `received` holds.
int Answers(std::string_view received) {
    int count = 0;
    for (auto at = received.find("HTTP/1.1 "); at != std::string_view::npos;
         at = received.find("HTTP/1.1 ", at + 1))
        ++count;
    return count;
}

// Without MSG_NOSIGNAL, sending to a connection the server has closed would raise SIGPIPE and end
// the test process. The slow clients do keep sending after that point.
void Send(int fd, std::string_view text) {
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

// How many of `fds` the server closes (whatever it answered first) within `wait`.
int ClosedWithin(const std::vector<int>& fds, std::chrono::milliseconds wait) {
    // Works on its own list and drops entries as they close; the descriptors themselves stay open
    // for the caller to close.
    std::vector<pollfd> open;
    for (int fd : fds) open.push_back({fd, POLLIN, 0});
    int closed = 0;
    char buffer[512];
    for (auto end = std::chrono::steady_clock::now() + wait;
         !open.empty() && std::chrono::steady_clock::now() < end;) {
        // The short poll timeout lets the loop look at the clock at least about every 20 ms while
        // nothing happens.
        if (::poll(open.data(), open.size(), 20) <= 0) continue;
        for (auto it = open.begin(); it != open.end();) {
            // Received bytes are part of an answer and are thrown away, and the connection stays
            // in the list. Only 0 (closed) or a negative result (reset) counts as closed.
            if ((it->revents & (POLLIN | POLLHUP | POLLERR)) &&
                ::recv(it->fd, buffer, sizeof buffer, 0) <= 0) {
                ++closed;
                it = open.erase(it);
            } else {
                ++it;
            }
        }
    }
    return closed;
}

class HttpServerTest : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        WriteFile(data() / "config" / "Config_VX7_GooglePlay.json", R"({"MinVersion": "1.0.0"})");
    }
};

TEST_F(HttpServerTest, FiftySlowClientsNeitherStallOthersNorStayPastTheirDeadlines) {
    BackendServerOptions options;
    options.limits.requestDeadline = 500ms;
    options.limits.idleTimeout = 500ms;
    StartServer(options);

    // Each sends its request line and then one header line every 100 ms, never finishing; as many
    // others connect and say nothing.
    std::vector<int> slow, idle;
    for (int i = 0; i < 50; ++i) slow.push_back(Connect(server->port()));
    for (int i = 0; i < 50; ++i) idle.push_back(Connect(server->port()));
    for (int fd : slow) Send(fd, "GET /Config_VX7_GooglePlay.json HTTP/1.1\r\nHost: 127.0.0.1\r\n");
    std::atomic<bool> trickling{true};
    std::thread trickle([&] {
        while (trickling) {
            for (int fd : slow) Send(fd, "X-Slow: 1\r\n");
            std::this_thread::sleep_for(100ms);
        }
    });

    // A player's request while they trickle: answered within a phone's patience.
    client->set_connection_timeout(1);
    client->set_read_timeout(1);
    int answered = 0;
    for (int i = 0; i < 5; ++i) {
        auto res = client->Get("/Config_VX7_GooglePlay.json");
        answered += res && res->status == 200;
    }
    EXPECT_EQ(answered, 5);
    // And the deadlines close them all.
    EXPECT_EQ(ClosedWithin(slow, 2s), 50);
    EXPECT_EQ(ClosedWithin(idle, 2s), 50);
    trickling = false;
    trickle.join();
    for (int fd : slow) ::close(fd);
    for (int fd : idle) ::close(fd);
}

// More slow and idle clients than a server with a thread per connection had threads, from
// addresses other than the player's, each address over its cap.
TEST_F(HttpServerTest, SlowAndIdleClientsOnOtherAddressesLeaveOrdinaryRequestsAnswered) {
    BackendServerOptions options;
    options.limits.maxConnectionsPerAddress = 40;
    StartServer(options);

    // On each of 127.0.0.2-9: idle, a head trickled a line at a time, a body trickled a byte at a
    // time.
    std::vector<int> all, slowHeads, slowBodies;
    for (int a = 2; a <= 9; ++a) {
        const std::string from = "127.0.0." + std::to_string(a);
        for (int i = 0; i < 45; ++i) {
            int fd = Connect(server->port(), true, from.c_str());
            all.push_back(fd);
            if (i % 3 == 1) {
                Send(fd, "GET /Config_VX7_GooglePlay.json HTTP/1.1\r\nHost: x\r\n");
                slowHeads.push_back(fd);
            } else if (i % 3 == 2) {
                Send(fd,
                     "POST /api/News/Get/Alone HTTP/1.1\r\nHost: x\r\nContent-Length: 1000\r\n\r\nlang=1");
                slowBodies.push_back(fd);
            }
        }
    }
    std::atomic<bool> trickling{true};
    std::thread trickle([&] {
        while (trickling) {
            for (int fd : slowHeads) Send(fd, "X-Slow: 1\r\n");
            for (int fd : slowBodies) Send(fd, "&");
            std::this_thread::sleep_for(100ms);
        }
    });

    client->set_connection_timeout(2);
    client->set_read_timeout(2);
    int answered = 0;
    for (int i = 0; i < 20; ++i) {
        auto res = i % 2 ? client->Get("/Config_VX7_GooglePlay.json")
                         : client->Post("/api/News/Get/Alone", "store=2&lang=1&game=118",
                                        "application/x-www-form-urlencoded");
        answered += res && res->status == 200;
    }
    EXPECT_EQ(answered, 20);
    trickling = false;
    trickle.join();
    for (int fd : all) ::close(fd);
}

TEST_F(HttpServerTest, ConnectionsOverTheCapsAreRefusedOnceAndTheRestKept) {
    BackendServerOptions options;
    options.limits.maxConnectionsPerAddress = 4;
    options.limits.maxConnections = 10;
    StartServer(options);
    struct Group {
        const char* from;
        int open;
        int refused;
        const char* answer;
    };
    // Four of six kept on the first address, four on the second, then the total is reached.
    std::vector<int> kept;
    for (const Group& g : std::vector<Group>{{"127.0.0.2", 6, 2, "HTTP/1.1 429 "},
                                             {"127.0.0.3", 4, 0, ""},
                                             {"127.0.0.4", 4, 2, "HTTP/1.1 503 "}}) {
        SCOPED_TRACE(g.from);
        std::vector<int> fds;
        for (int i = 0; i < g.open; ++i) fds.push_back(Connect(server->port(), true, g.from));
        // The listen queue is first come, first served: the last ones are those refused.
        for (int i = 0; i < g.open; ++i) {
            bool closed = false;
            bool over = i >= g.open - g.refused;
            std::string received = ReadUntilClosed(fds[i], over ? 5000ms : 50ms, closed);
            EXPECT_EQ(closed, over) << i;
            if (over) {
                EXPECT_EQ(received.rfind(g.answer, 0), 0u) << received;
                EXPECT_EQ(Answers(received), 1);
                ::close(fds[i]);
            } else {
                kept.push_back(fds[i]);
            }
        }
    }
    ASSERT_EQ(kept.size(), 10u);
    auto full = client->Get("/Config_VX7_GooglePlay.json");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->status, 503);
    EXPECT_FALSE(nlohmann::json::parse(full->body, nullptr, false).is_discarded()) << full->body;

    // One leaves, and there is room again (once the server has seen it go).
    ::close(kept.back());
    kept.pop_back();
    int status = 0;
    for (auto end = std::chrono::steady_clock::now() + 5s;
         status != 200 && std::chrono::steady_clock::now() < end;) {
        auto res = client->Get("/Config_VX7_GooglePlay.json");
        status = res ? res->status : 0;
        if (status != 200) std::this_thread::sleep_for(20ms);
    }
    EXPECT_EQ(status, 200);
    for (int fd : kept) ::close(fd);
}

TEST_F(HttpServerTest, ARefusedRequestGetsOneAnswerAndTheConnectionCloses) {
    StartServer();
    const std::string rest = "Host: 127.0.0.1\r\nAccept: */*\r\nUser-Agent: curl/7.88\r\n\r\n";
    struct Case {
        const char* name;
        std::string request;
        int status;
    };
    for (const Case& c : std::vector<Case>{
             {"NUL in the target", std::string("GET /Config_VX7_\0.json HTTP/1.1\r\n", 34) + rest, 400},
             {"no version", "GET /Config_VX7_GooglePlay.json\r\n" + rest, 400},
             {"bare LF", "GET /Config_VX7_GooglePlay.json HTTP/1.1\n" + rest, 400},
             {"unknown method", "BREW /Config_VX7_GooglePlay.json HTTP/1.1\r\n" + rest, 501},
             {"length beside chunked",
              "POST /api/News/Get/Alone HTTP/1.1\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n" +
                  rest + "0\r\n\r\nGET /Config_VX7_GooglePlay.json HTTP/1.1\r\n\r\n",
              400},
             {"body over the limit", "POST /api/News/Get/Alone HTTP/1.1\r\nContent-Length: 70000\r\n" + rest,
              413},
         }) {
        SCOPED_TRACE(c.name);
        int fd = Connect(server->port());
        Send(fd, c.request);
        bool closed = false;
        std::string received = ReadUntilClosed(fd, 3s, closed);
        ::close(fd);
        EXPECT_TRUE(closed);
        EXPECT_EQ(Answers(received), 1) << received;
        EXPECT_EQ(received.rfind("HTTP/1.1 " + std::to_string(c.status) + " ", 0), 0u) << received;
        auto body = received.find("\r\n\r\n");
        ASSERT_NE(body, std::string::npos);
        EXPECT_TRUE(nlohmann::json::parse(received.substr(body + 4), nullptr, false).contains("error"))
            << received;
    }

    // A compressed body would be unpacked whole before its size is checked: a 60 KB one can
    // stand for 60 MB.
    client->set_compress(true);
    auto compressed =
        client->Post("/api/News/Get/Alone", "store=2&lang=1&game=118", "application/x-www-form-urlencoded");
    ASSERT_TRUE(compressed);
    EXPECT_EQ(compressed->status, 415);
}

TEST_F(HttpServerTest, AnswersPipelinedRequestsInOrderAndAfterTheClientStopsSending) {
    StartServer();
    const std::string get = "GET /Config_VX7_GooglePlay.json HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string missing = "GET /Config_VX7_Nokia.json HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";
    int fd = Connect(server->port());
    Send(fd, get + missing);
    bool closed = false;
    std::string received = ReadUntilClosed(fd, 3s, closed);
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Answers(received), 2) << received;
    EXPECT_EQ(received.rfind("HTTP/1.1 200 ", 0), 0u);
    EXPECT_NE(received.find("HTTP/1.1 404 "), std::string::npos) << received;

    fd = Connect(server->port());
    Send(fd, get);
    ::shutdown(fd, SHUT_WR);
    received = ReadUntilClosed(fd, 3s, closed);
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_EQ(Answers(received), 1);
    EXPECT_NE(received.find(R"({"MinVersion": "1.0.0"})"), std::string::npos) << received;
}

TEST_F(HttpServerTest, SaysContinueOnceBeforeTheBodyIsSent) {
    StartServer();
    const std::string form = "store=2&lang=1&game=118";
    int fd = Connect(server->port());
    Send(fd,
         "POST /api/News/Get/Alone HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
         "Expect: 100-continue\r\nConnection: close\r\nContent-Length: " +
             std::to_string(form.size()) + "\r\n\r\n");
    char buffer[64] = {};
    pollfd p{fd, POLLIN, 0};
    ASSERT_EQ(::poll(&p, 1, 3000), 1);
    std::string_view expected = "HTTP/1.1 100 Continue\r\n\r\n";
    ssize_t n = ::recv(fd, buffer, expected.size(), MSG_WAITALL);
    EXPECT_EQ(std::string_view(buffer, n > 0 ? static_cast<std::size_t>(n) : 0), expected);
    Send(fd, form);
    bool closed = false;
    std::string received = ReadUntilClosed(fd, 3s, closed);
    ::close(fd);
    EXPECT_EQ(Answers(received), 1) << received;
    EXPECT_EQ(received.rfind("HTTP/1.1 200 ", 0), 0u) << received;
    EXPECT_NE(received.find(R"("error":0)"), std::string::npos) << received;
}

TEST_F(HttpServerTest, AConnectionThatWouldPassTheMemoryBudgetIsAnswered503) {
    BackendServerOptions options;
    options.limits.memoryBudget = 4096;
    StartServer(options);
    const std::string body(8000, 'a');
    int fd = Connect(server->port());
    Send(fd, "POST /api/News/Get/Alone HTTP/1.1\r\nHost: x\r\nContent-Length: 8000\r\n\r\n" + body);
    bool closed = false;
    std::string received = ReadUntilClosed(fd, 3s, closed);
    ::close(fd);
    EXPECT_TRUE(closed);
    EXPECT_EQ(received.rfind("HTTP/1.1 503 ", 0), 0u) << received;
    // What it held is given back.
    auto res = client->Get("/Config_VX7_GooglePlay.json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
}

TEST_F(HttpServerTest, RangesAreIgnoredSoEveryAnswerComesWhole) {
    const std::string png = SampleData::NewsPicturePng(40, 20);
    WriteFile(data() / "pictures" / "banner.png", png);
    StartServer();
    // One range plus 999 more, each asking for the whole file. A server that honoured them would
    // send the picture a thousand times.
    std::string thousand = "bytes=0-";
    for (int i = 1; i < 1000; ++i) thousand += ",0-";
    for (const std::string& range : {thousand, std::string("bytes=0-9"), std::string("bytes=0-1,5-9"),
                                     std::string("bytes=-5"), std::string("bytes=90000-99999")}) {
        SCOPED_TRACE(range.substr(0, 20));
        auto res = client->Get("/pictures/banner.png", {{"Range", range}});
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        // Compared inside EXPECT_TRUE so that a failure prints the size and not the binary
        // content.
        EXPECT_TRUE(res->body == png) << res->body.size() << " bytes";
        EXPECT_FALSE(res->has_header("Content-Range"));

        // The error answer must be whole as well: JSON cut to a range would hardly parse.
        auto missing = client->Get("/pictures/none.png", {{"Range", range}});
        ASSERT_TRUE(missing);
        EXPECT_EQ(missing->status, 404);
        EXPECT_FALSE(nlohmann::json::parse(missing->body, nullptr, false).is_discarded()) << missing->body;
    }
}

TEST_F(HttpServerTest, ASecondServerOnTheSamePortIsRefused) {
    StartServer();
    BackendServerOptions options;
    options.dataDir = data();
    options.port = server->port();
    BackendServer second(options);
    std::string error;
    EXPECT_FALSE(second.Start(error));
    EXPECT_NE(error.find("cannot listen on 127.0.0.1:" + std::to_string(server->port())), std::string::npos);
    EXPECT_NE(error.find("in use"), std::string::npos) << error;
    // The refused start must not disturb the first server, which goes on answering.
    for (int i = 0; i < 4; ++i) {
        auto res = client->Get("/Config_VX7_GooglePlay.json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
    }
}

TEST_F(HttpServerTest, ABurstOfConnectionsIsHeldUntilAccepted) {
    HttpServer http;
    std::string error;
    int port = http.Bind("127.0.0.1", 0, error);
    ASSERT_GT(port, 0) << error;

    // Nothing accepts yet: the kernel alone completes what the backlog holds.
    constexpr int kBurst = 64;
    std::vector<pollfd> burst;
    for (int i = 0; i < kBurst; ++i) burst.push_back({Connect(port, false), POLLOUT, 0});
    int connected = 0;
    for (auto end = std::chrono::steady_clock::now() + 500ms;
         connected < kBurst && std::chrono::steady_clock::now() < end;) {
        ::poll(burst.data(), burst.size(), 20);
        connected = 0;
        for (const auto& p : burst) connected += (p.revents & POLLOUT) != 0;
    }
    EXPECT_EQ(connected, kBurst) << "connections beyond the backlog wait a second for a retry";

    std::thread listener([&] { http.Serve(); });
    http.Stop();
    listener.join();
    for (const auto& p : burst) ::close(p.fd);
}

}  // namespace
}  // namespace zr::server::test
