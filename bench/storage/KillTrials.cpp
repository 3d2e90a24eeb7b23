// kill -9 at random moments while the profile is written and while an older profile is
// converted. After every kill the profile must open, hold the state before or after the write
// that was cut (never a mix), and keep every flush that had returned; a converted or
// half-converted profile must load the inventory a clean conversion gives.
//
//   zr_bench_storage_kill [--trials N] [--only writes|conversion] [--seed N] [--dir DIR]
//
// N trials of each kind (default 1000). Exit status 0 when every trial held.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "game/match/zr_GameData.h"
#include "game/profile/InventorySystem.h"
#include "game/storage/DataStorage.h"
#include "game/weapons/WeaponData.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using std::chrono::microseconds;

// ---- A child process to kill ----

struct Child {
    pid_t pid = -1;
    int reports = -1;  // what the child wrote before it died
};

Child Start(const std::function<void(int report)>& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
        _exit(0);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Kills the child (if it still runs) and returns every int it reported.
std::vector<int> KillAndCollect(Child& child) {
    kill(child.pid, SIGKILL);
    waitpid(child.pid, nullptr, 0);
    std::vector<int> reports;
    int value = 0;
    while (read(child.reports, &value, sizeof value) == sizeof value) reports.push_back(value);
    close(child.reports);
    return reports;
}

void Report(int fd, int value) {
    if (write(fd, &value, sizeof value) != sizeof value) _exit(1);
}

// Waits for the child's first report (it is ready); false if it died first.
bool WaitReady(const Child& child) {
    int value = 0;
    return read(child.reports, &value, sizeof value) == sizeof value;
}

void RemoveProfile(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix);
}

bool IsFileStore(const std::unique_ptr<zr::SettingsStore>& store) {
    return dynamic_cast<zr::SqliteSettingsStore*>(store.get()) != nullptr;
}

struct Tally {
    int trials = 0;
    int failures = 0;
    std::map<std::string, int> outcomes;
    void Fail(int trial, const std::string& why) {
        ++failures;
        std::printf("  trial %d: %s\n", trial, why.c_str());
    }
};

// ---- Writes: several keys saved together, again and again ----

const char* const kKeys[] = {"K0", "K1", "K2", "K3", "K4", "K5", "K6", "K7"};

void WriteForever(const fs::path& file, int report) {
    zr::Prefs::Install(zr::SqliteSettingsStore::Open(file));
    zr::DataStorage& storage = zr::DataStorage::Instance();
    for (int seq = 1;; ++seq) {
        bool flushed = storage.SaveTogether([&] {
            for (const char* key : kKeys) storage.Save(key, seq);
            storage.Save("S", std::string(static_cast<std::size_t>(seq % 300 + 1), 'x'));
        });
        if (flushed) Report(report, seq);
    }
}

// The profile as the next start opens it; null (the reason in `why`) when it is refused.
std::unique_ptr<zr::SettingsStore> Reopen(const fs::path& file, std::string& why) {
    zr::LogCapture log;
    auto store = zr::SqliteSettingsStore::Open(file);
    if (IsFileStore(store)) return store;
    why = "the profile does not open: " + log.Dump();
    return nullptr;
}

void CheckWrites(Tally& tally, int trial, const fs::path& file, bool seeded, int lastFlushed) {
    std::string why;
    auto store = Reopen(file, why);
    if (!store) return tally.Fail(trial, why);
    if (!store->HasKey("K0")) {
        if (seeded || lastFlushed > 0) return tally.Fail(trial, "the profile lost its keys");
        ++tally.outcomes["killed before the first flush"];
        return;
    }
    const int seq = store->GetInt("K0", -1);
    for (const char* key : kKeys) {
        if (store->GetInt(key, -1) != seq) return tally.Fail(trial, "half a flush on disk");
    }
    if (store->GetString("S").size() != static_cast<std::size_t>(seq % 300 + 1))
        return tally.Fail(trial, "half a flush on disk");
    if (seq < lastFlushed) return tally.Fail(trial, "flush " + std::to_string(lastFlushed) + " was lost");
    if (seq > lastFlushed + 1) return tally.Fail(trial, "a flush that never ran is on disk");
    ++tally.outcomes[seq == lastFlushed ? "last returned flush on disk" : "flush in flight also on disk"];
}

int RunWriteTrials(int trials, std::mt19937& random, const fs::path& dir) {
    Tally tally;
    const fs::path file = dir / "writes.db";
    // Kills on a new profile come early, while it is created.
    std::uniform_int_distribution<int> delay(0, 20000), early(0, 2000);
    int flushes = 0;
    for (int trial = 0; trial < trials; ++trial) {
        RemoveProfile(file);
        // Half the trials start with no profile, so some kills land while it is created.
        const bool seeded = trial % 2 == 0;
        if (seeded) {
            auto store = zr::SqliteSettingsStore::Open(file);
            for (const char* key : kKeys) store->SetInt(key, 0);
            store->SetString("S", "x");
            store->Flush();
        }
        Child child = Start([&](int report) { WriteForever(file, report); });
        std::this_thread::sleep_for(microseconds(seeded ? delay(random) : early(random)));
        auto reports = KillAndCollect(child);
        const int last = reports.empty() ? 0 : reports.back();
        flushes += last;
        CheckWrites(tally, trial, file, seeded, last);
    }
    std::printf("kill -9 during writes: %d trials, %d failed; %.1f flushes per trial before the kill\n",
                trials, tally.failures, trials ? double(flushes) / trials : 0.0);
    for (const auto& [outcome, count] : tally.outcomes) std::printf("  %-32s %d\n", outcome.c_str(), count);
    return tally.failures;
}

// ---- Conversion of an older profile ----

// Both slots hold two equipped weapons; the conversion keeps the first of each (4 and 1).
const std::map<std::string, std::string> kOlderRecords = {
    {"I1", "1;x;5;0;True"},   {"I3", "3;x;4;10;False"},  {"I4", "4;x;12;10;True"},
    {"I8", "8;x;10;10;True"}, {"I13", "13;x;0;20;True"}, {"I15", "15;x;30;20;True"},
};

void WriteOlderProfile(const fs::path& file) {
    RemoveProfile(file);
    auto store = zr::SqliteSettingsStore::Open(file);
    for (const auto& [key, text] : kOlderRecords) store->SetString(key, text);
    store->SetString("I", "");  // the start weapons were given long ago
    for (const char* key : {"AID0", "AID1", "AID2"}) store->SetInt(key, 1);
    store->Flush();
}

// What the game holds after loading the profile now in the store.
std::string LoadedInventory() {
    zr::InventorySystem inventory;
    inventory.Load();
    std::string text;
    for (const auto& item : inventory.Weapons()) text += item->Serialize() + " ";
    auto slot = [&](zr::GunSlot s) {
        auto item = inventory.GetItemInSlot(s);
        return item ? item->id : -1;
    };
    return text + "primary " + std::to_string(slot(zr::GunSlot::Primary)) + " secondary " +
           std::to_string(slot(zr::GunSlot::Secondary));
}

void Convert(const fs::path& file, int report) {
    zr::Prefs::Install(zr::SqliteSettingsStore::Open(file));
    Report(report, 0);
    zr::InventorySystem inventory;
    inventory.Load();
    Report(report, 1);
    pause();
}

// "older", "converted" or "mixed".
std::string FormOnDisk(const zr::SettingsStore& store, const std::map<std::string, std::string>& converted) {
    bool older = !store.HasKey("Version125Key") && store.HasKey("AID0");
    bool done = store.GetInt("Version125Key", 0) == 1 && !store.HasKey("AID0");
    for (const auto& [key, text] : kOlderRecords) {
        older = older && store.GetString(key) == text;
        done = done && store.GetString(key) == converted.at(key);
    }
    return older ? "older form" : done ? "converted" : "mixed";
}

int RunConversionTrials(int trials, std::mt19937& random, const fs::path& dir) {
    const fs::path file = dir / "older.db";
    // The clean conversion, and how long it takes in a child, to spread the kills over it.
    WriteOlderProfile(file);
    zr::Prefs::Install(zr::SqliteSettingsStore::Open(file));
    const std::string clean = LoadedInventory();
    std::map<std::string, std::string> converted;
    for (const auto& [key, text] : kOlderRecords) converted[key] = zr::Prefs::GetString(key);
    zr::Prefs::Install(std::make_unique<zr::MemorySettingsStore>());
    std::vector<long> took;
    for (int i = 0; i < 5; ++i) {
        WriteOlderProfile(file);
        Child child = Start([&](int report) { Convert(file, report); });
        WaitReady(child);
        auto start = Clock::now();
        int done = 0;
        if (read(child.reports, &done, sizeof done) == sizeof done)
            took.push_back(std::chrono::duration_cast<microseconds>(Clock::now() - start).count());
        KillAndCollect(child);
    }
    std::sort(took.begin(), took.end());
    const long span = took.empty() ? 5000 : took[took.size() / 2];

    Tally tally;
    std::uniform_int_distribution<long> delay(0, span * 3 / 2);
    for (int trial = 0; trial < trials; ++trial) {
        WriteOlderProfile(file);
        Child child = Start([&](int report) { Convert(file, report); });
        if (!WaitReady(child)) tally.Fail(trial, "the child did not start");
        std::this_thread::sleep_for(microseconds(delay(random)));
        KillAndCollect(child);

        std::string why;
        auto store = Reopen(file, why);
        if (!store) {
            tally.Fail(trial, why);
            continue;
        }
        std::string form = FormOnDisk(*store, converted);
        ++tally.outcomes[form];
        if (form == "mixed") tally.Fail(trial, "half converted");
        zr::Prefs::Install(std::move(store));
        if (LoadedInventory() != clean) tally.Fail(trial, "the next start loads another inventory");
        zr::Prefs::Install(std::make_unique<zr::MemorySettingsStore>());
    }
    std::printf("kill -9 during the conversion: %d trials, %d failed; conversion takes %.2f ms\n", trials,
                tally.failures, span / 1000.0);
    for (const auto& [outcome, count] : tally.outcomes) std::printf("  %-32s %d\n", outcome.c_str(), count);
    std::printf("  clean result: %s\n", clean.c_str());
    return tally.failures;
}

}  // namespace

int main(int argc, char** argv) {
    int trials = 1000;
    unsigned seed = 1;
    std::string only;
    fs::path dir = fs::temp_directory_path() / ("zr-bench-kill-" + std::to_string(getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--trials")
            trials = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--seed")
            seed = static_cast<unsigned>(std::atoi(argv[i + 1]));
        else if (option == "--dir")
            dir = argv[i + 1];
        else if (option == "--only")
            only = argv[i + 1];
    }
    fs::create_directories(dir);
    zr::Resources::SetRoot(ZR_BENCH_ASSETS_DIR);
    zr::WeaponData::Instance();
    zr::zr_GameData::Instance();
    std::mt19937 random(seed);

    int failures = 0;
    if (only != "conversion") failures += RunWriteTrials(trials, random, dir);
    if (only != "writes") failures += RunConversionTrials(trials, random, dir);
    fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
}
