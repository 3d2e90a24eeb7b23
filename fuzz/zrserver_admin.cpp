// Fuzz target: zrserver's administration command lines (news add|list|remove, init-sample), one
// argument per NUL-separated piece of the input, each run on a fresh copy of a sample data folder.
// The paths a command line names (--data, --assets, --picture) are pinned inside the fuzzer's own
// folder, so no input can make a run read or write anywhere else. Besides the sanitizers it checks
// that every command ends with one of the documented exit codes.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "apps/zrserver/AdminCommands.h"
#include "apps/zrserver/SampleData.h"
#include "fuzz/FuzzScratch.h"

namespace {

namespace fs = std::filesystem;
using namespace zr::server;

constexpr std::size_t kMaxArguments = 64;

struct Fixture {
    Fixture() : dir(zr::fuzz::ScratchFolder("zrserver-admin")) {
        fs::remove_all(dir);
        fs::create_directories(assets / "ServerData");
        std::ofstream(assets / "ServerData" / "Config_VX7_GooglePlay.json")
            << SampleData::MinimalConfigJson();
        std::ofstream(dir / "banner.png", std::ios::binary) << SampleData::NewsPicturePng(8, 4);
        std::ofstream(dir / "fake.png", std::ios::binary) << "not a picture";
        std::ofstream(dir / "banner.jpg", std::ios::binary) << SampleData::NewsPicturePng(8, 4);
        std::ostringstream out, err;
        if (AdminCommands(out, err, assets).Run({"init-sample", "--data", sample.string()}) != 0)
            std::abort();
    }
    ~Fixture() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }

    // What a path option's value stands for: chosen by the value, always inside the fixture.
    std::string Pinned(std::string_view option, std::string_view value) const {
        if (option == "--data") return data.string();
        if (option == "--assets") return (value.size() % 2 ? assets : dir / "no-assets").string();
        const fs::path pictures[] = {dir / "banner.png", dir / "fake.png", dir / "banner.jpg",
                                     dir / "none.png"};
        return pictures[std::hash<std::string_view>{}(value) % 4].string();
    }

    fs::path dir;
    fs::path assets = dir / "assets";
    fs::path sample = dir / "sample";  // news, their picture and a configuration file
    fs::path data = dir / "data";      // a fresh copy of the sample for each input
};

Fixture& TheFixture() {
    static Fixture fixture;
    return fixture;
}

std::vector<std::string> Arguments(std::string_view input) {
    std::vector<std::string> args;
    while (args.size() < kMaxArguments) {
        auto end = input.find('\0');
        args.emplace_back(input.substr(0, end));
        if (end == std::string_view::npos) break;
        input.remove_prefix(end + 1);
    }
    return args;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheFixture();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    Fixture& fixture = TheFixture();
    std::vector<std::string> args = Arguments(std::string_view(reinterpret_cast<const char*>(bytes), size));
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] == "--data" || args[i] == "--assets" || args[i] == "--picture")
            args[i + 1] = fixture.Pinned(args[i], args[i + 1]);
    }
    std::error_code ec;
    fs::remove_all(fixture.data, ec);
    fs::copy(fixture.sample, fixture.data, fs::copy_options::recursive, ec);
    std::ostringstream out, err;
    int code = AdminCommands(out, err, fixture.assets).Run(args);
    if (code < 0 || code > 2) std::abort();
    return 0;
}
