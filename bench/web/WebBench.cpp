// Web polling costs: loopback round trips through the engine's WebClient (one at a time and
// many in flight), the per-frame poll with transfers waiting, and decoding a news-sized picture.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"

namespace {

using namespace zr;

// Times the engine's WebClient against loopback sockets, and Texture2D decoding on its own. The
// GET benchmark pairs an httplib server on its own thread with an Engine that is ticked until each
// batch of requests is done. The polling benchmark uses a listening socket that sends no reply and
// calls Poll directly. The server's constructor returns once its thread is listening, so Url()
// works at once; its destructor stops the listener before the join, which would otherwise not
// return.
class Server {
public:
    Server() {
        _http.Get("/config", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(2048, 'x'), "application/json");
        });
        _http.set_tcp_nodelay(true);  // else Nagle and delayed ACKs add tens of ms per reply
        // Binding comes before the thread starts, so the port the system chose is stored before a
        // second thread exists.
        _port = _http.bind_to_any_port("127.0.0.1");
        _thread = std::thread([this] { _http.listen_after_bind(); });
        while (!_http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Server() {
        _http.stop();
        _thread.join();
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/config"; }

private:
    httplib::Server _http;
    std::thread _thread;
    int _port = 0;
};

// Frames (with socket waits between them) until every request is done; returns the frames used.
int TickUntilDone(Engine& engine, const std::vector<std::shared_ptr<WebRequest>>& requests) {
    auto& client = engine.Service<WebClient>();
    int frames = 0;
    auto allDone = [&] {
        for (auto& r : requests)
            if (!r->isDone()) return false;
        return true;
    };
    // The cap ends the loop even if a request does not finish; the result is then 100000. An empty
    // list returns 0 without a tick.
    while (!allDone() && frames < 100000) {
        client.transport().WaitForActivity(5);
        engine.Tick(1.0f / 60.0f);
        ++frames;
    }
    return frames;
}

void BM_LoopbackGet(benchmark::State& state) {
    Server server;
    Engine engine;
    const int inFlight = static_cast<int>(state.range(0));
    std::int64_t frames = 0, failures = 0;
    for (auto _ : state) {
        std::vector<std::shared_ptr<WebRequest>> requests;
        for (int i = 0; i < inFlight; ++i) {
            requests.push_back(WebRequest::Get(server.Url()));
            requests.back()->SendWebRequest();
        }
        frames += TickUntilDone(engine, requests);
        // The comparison adds 1 for a request that did not end in Success, so errors show up as a
        // counter instead of stopping the run.
        for (auto& r : requests) failures += r->result() != WebRequestResult::Success;
    }
    // An iteration with 8 requests in flight counts as 8 items, which makes the item rate requests
    // per second for both arguments.
    state.SetItemsProcessed(state.iterations() * inFlight);
    state.counters["frames_per_batch"] = benchmark::Counter(double(frames) / state.iterations());
    state.counters["failures"] = double(failures);
}
BENCHMARK(BM_LoopbackGet)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A port whose backlog takes connections and never answers: transfers stay in flight.
int SilentPort(int& fd) {
    // No accept follows: the kernel completes the handshake of queued connections by itself. The
    // caller owns the descriptor and closes it.
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(fd, 128);
    // The port was left at 0, so bind picked a free one; getsockname reads it back in network byte
    // order.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    return ntohs(address.sin_port);
}

void BM_PollWithTransfersWaiting(benchmark::State& state) {
    int fd = -1;
    const int port = SilentPort(fd);
    Engine engine;
    auto& client = engine.Service<WebClient>();
    std::vector<std::shared_ptr<WebRequest>> requests;
    for (int i = 0; i < state.range(0); ++i) {
        requests.push_back(WebRequest::Get("http://127.0.0.1:" + std::to_string(port) + "/"));
        requests.back()->timeout = 600;
        requests.back()->SendWebRequest();
    }
    for (int i = 0; i < 20; ++i) client.Poll();  // connections established, requests written
    for (auto _ : state) client.Poll();
    // Should equal the argument; a lower number means that transfers ended and the timed polls had
    // less to do.
    state.counters["still_running"] = double(client.RunningCount());
    ::close(fd);
}
BENCHMARK(BM_PollWithTransfersWaiting)->Arg(0)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

void BM_DecodeNewsPicture(benchmark::State& state) {
    Texture2D picture(1268, 520);
    // The shift changes the pattern every 512 bytes: byte 1000 is 7000 ^ 1 = 7001, cut to 89.
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = std::uint8_t((i * 7) ^ (i >> 9));
    const auto png = picture.EncodeToPNG();
    for (auto _ : state) {
        Texture2D decoded;
        benchmark::DoNotOptimize(decoded.LoadImage(png));
    }
    state.counters["png_bytes"] = double(png.size());
}
BENCHMARK(BM_DecodeNewsPicture)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
