// DataStorage.Save latency with each save flushed to disk: median and 99th percentile over many
// saves into a profile file (default in the system's temporary folder; pass a folder to measure
// another disk).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "game/storage/DataStorage.h"

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "zr-bench-storage";
    fs::remove_all(dir);
    fs::create_directories(dir);
    zr::Prefs::Install(zr::SqliteSettingsStore::Open(dir / "profile.db"));
    auto& storage = zr::DataStorage::Instance();

    // A profile of realistic size: weapons, tasks, battle pass.
    for (int i = 0; i < 40; ++i)
        storage.Save(std::string("I").append(std::to_string(i)), std::string("3;2;14;1;"));

    constexpr int kSaves = 2000;
    std::vector<double> micros;
    micros.reserve(kSaves);
    for (int i = 0; i < kSaves; ++i) {
        auto start = std::chrono::steady_clock::now();
        storage.Save("C", i);
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    auto at = [&](double q) { return micros[static_cast<std::size_t>(q * (micros.size() - 1))]; };
    std::printf("DataStorage.Save (flushed, %d saves, %s)\n", kSaves, dir.c_str());
    std::printf("  median %.3f ms   p99 %.3f ms   max %.3f ms\n", at(0.5) / 1000, at(0.99) / 1000,
                micros.back() / 1000);
    zr::Prefs::Install(std::make_unique<zr::MemorySettingsStore>());
    fs::remove_all(dir);
    return 0;
}
