// Fuzz target: the bytes one client sends zrserver on a connection. The strict request reader
// frames and checks them and each whole request is answered by the server's routes
// (configuration, news, pictures) over a sample data folder, as the event loop would do it.
// Besides the sanitizers it checks that the reader comes to the same end when the bytes arrive in
// pieces as when they arrive at once, and that every answer starts with a status line.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "apps/zrserver/AdminCommands.h"
#include "apps/zrserver/BackendServer.h"
#include "apps/zrserver/HttpRequestParser.h"
#include "fuzz/FuzzScratch.h"

namespace {

namespace fs = std::filesystem;
using namespace zr::server;

// A sample data folder of its own and the server's routes over it, for the whole run.
struct Fixture {
    Fixture() : dir(zr::fuzz::ScratchFolder("zrserver-request")) {
        fs::remove_all(dir);
        std::ostringstream out, err;
        // No assets folder: the sample is the minimal configuration, the news and their picture.
        if (AdminCommands(out, err, dir / "no-assets")
                .Run({"init-sample", "--data", (dir / "data").string()}) != 0)
            std::abort();
        BackendServerOptions options;
        options.dataDir = dir / "data";
        server = std::make_unique<BackendServer>(options);
        std::string error;
        if (!server->Open(error)) std::abort();
    }
    ~Fixture() {
        server.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    fs::path dir;
    std::unique_ptr<BackendServer> server;
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

// The first request of `received` read at once and read in pieces of `piece` bytes.
void ExpectSameEndInPieces(std::string_view received, std::size_t piece) {
    HttpRequestParser whole;
    HttpRequestParser::Status expected = whole.Parse(received);
    HttpRequestParser pieces;
    HttpRequestParser::Status status = HttpRequestParser::Status::NeedMore;
    for (std::size_t length = 0; status == HttpRequestParser::Status::NeedMore && length < received.size();) {
        length = std::min(received.size(), length + piece);
        status = pieces.Parse(received.substr(0, length));
    }
    if (status != expected || pieces.refusal() != whole.refusal()) std::abort();
    if (status == HttpRequestParser::Status::Complete &&
        (pieces.begin() != whole.begin() || pieces.end() != whole.end()))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheFixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view received(reinterpret_cast<const char*>(data), size);
    if (size > 0) ExpectSameEndInPieces(received, 1 + data[size - 1] % 97);
    std::string answers = TheFixture().server->http().Converse(received);
    if (!answers.empty() && !answers.starts_with("HTTP/1.1 ")) std::abort();
    return 0;
}
