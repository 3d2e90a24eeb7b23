// How long the inventory takes to load a profile in which every weapon of the catalogue is
// owned (with parts and upgrades): from the store already in memory, with the store's file
// opened too, and the first start of a new player (every record written and flushed).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "game/profile/InventorySystem.h"
#include "game/weapons/WeaponData.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDir() {
    fs::path dir = fs::temp_directory_path() / "zr-bench-profile";
    fs::create_directories(dir);
    return dir;
}

// A profile file with every weapon owned, some upgraded, all with parts.
fs::path FullProfile() {
    fs::path file = BenchDir() / "full.db";
    fs::remove(file);
    zr::Prefs::Install(zr::SqliteSettingsStore::Open(file));
    zr::InventorySystem inventory;
    inventory.Load();
    const int count = zr::WeaponData::Instance().WeaponCount();
    for (int id = 0; id < count; ++id) {
        inventory.AddWeapon(id);
        inventory.AddWeaponParts(id, 40);
        if (id % 2 == 0) inventory.UpgradeWeapon(id);
    }
    return file;
}

void Setup() {
    zr::Resources::SetRoot(ZR_BENCH_ASSETS_DIR);
    zr::WeaponData::Instance();
}

void BM_InventoryLoadAllOwned(benchmark::State& state) {
    Setup();
    FullProfile();
    for (auto _ : state) {
        zr::InventorySystem inventory;
        inventory.Load();
        benchmark::DoNotOptimize(inventory.Weapons().data());
    }
    state.counters["weapons"] = zr::WeaponData::Instance().WeaponCount();
}
BENCHMARK(BM_InventoryLoadAllOwned)->Unit(benchmark::kMicrosecond);

void BM_InventoryLoadAllOwnedFromFile(benchmark::State& state) {
    Setup();
    fs::path file = FullProfile();
    for (auto _ : state) {
        zr::Prefs::Install(zr::SqliteSettingsStore::Open(file));
        zr::InventorySystem inventory;
        inventory.Load();
        benchmark::DoNotOptimize(inventory.Weapons().data());
    }
}
BENCHMARK(BM_InventoryLoadAllOwnedFromFile)->Unit(benchmark::kMicrosecond);

void BM_InventoryFirstStart(benchmark::State& state) {
    Setup();
    fs::path file = BenchDir() / "new.db";
    for (auto _ : state) {
        state.PauseTiming();
        zr::Prefs::Install(std::make_unique<zr::MemorySettingsStore>());
        fs::remove(file);
        fs::remove(fs::path(file.string() + "-wal"));
        fs::remove(fs::path(file.string() + "-shm"));
        zr::Prefs::Install(zr::SqliteSettingsStore::Open(file));
        state.ResumeTiming();
        zr::InventorySystem inventory;
        inventory.Load();
        benchmark::DoNotOptimize(inventory.Weapons().data());
    }
}
BENCHMARK(BM_InventoryFirstStart)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    zr::Prefs::Install(std::make_unique<zr::MemorySettingsStore>());
    fs::remove_all(BenchDir());
    return 0;
}
