// The server under clients that do not play nicely: trickling request heads, lists of byte
// ranges, bursts of connections, a second server on the same port.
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

// A loopback TCP connection to `port`; non-blocking ones may still be connecting.
int Connect(int port, bool blocking = true) {
    int fd = ::socket(AF_INET, SOCK_STREAM | (blocking ? 0 : SOCK_NONBLOCK), 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    return fd;
}

void Send(int fd, std::string_view text) {
    ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
}

// How many of `fds` the server closes (whatever it answered first) within `wait`.
int ClosedWithin(const std::vector<int>& fds, std::chrono::milliseconds wait) {
    std::vector<pollfd> open;
    for (int fd : fds) open.push_back({fd, POLLIN, 0});
    int closed = 0;
    char buffer[512];
    for (auto end = std::chrono::steady_clock::now() + wait;
         !open.empty() && std::chrono::steady_clock::now() < end;) {
        if (::poll(open.data(), open.size(), 20) <= 0) continue;
        for (auto it = open.begin(); it != open.end();) {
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

TEST_F(HttpServerTest, FiftySlowClientsNeitherStallOthersNorKeepTheirWorkers) {
    BackendServerOptions options;
    options.limits.requestDeadline = 500ms;
    StartServer(options);

    // Each sends its request line and then one header line every 100 ms, never finishing.
    std::vector<int> slow;
    for (int i = 0; i < 50; ++i) slow.push_back(Connect(server->port()));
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
    // And the deadline takes each slow client's worker back.
    EXPECT_EQ(ClosedWithin(slow, 2s), 50);
    trickling = false;
    trickle.join();
    for (int fd : slow) ::close(fd);
}

TEST_F(HttpServerTest, RangesAreIgnoredSoEveryAnswerComesWhole) {
    const std::string png = SampleData::NewsPicturePng(40, 20);
    WriteFile(data() / "pictures" / "banner.png", png);
    StartServer();
    std::string thousand = "bytes=0-";
    for (int i = 1; i < 1000; ++i) thousand += ",0-";
    for (const std::string& range : {thousand, std::string("bytes=0-9"), std::string("bytes=0-1,5-9"),
                                     std::string("bytes=-5"), std::string("bytes=90000-99999")}) {
        SCOPED_TRACE(range.substr(0, 20));
        auto res = client->Get("/pictures/banner.png", {{"Range", range}});
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);
        EXPECT_TRUE(res->body == png) << res->body.size() << " bytes";
        EXPECT_FALSE(res->has_header("Content-Range"));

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
