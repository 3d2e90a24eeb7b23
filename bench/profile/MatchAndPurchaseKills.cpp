// kill -9 at every save of a played match and of a purchase. A dry run counts the saves of each
// scenario; then, for every save k and both sides of it (before its flush reaches the disk, and
// just after), a child plays the scenario on a fresh profile and kills itself there. The profile
// the next start reads must hold the state before or after each thing saved together, never a
// part, and nothing the match took may be gone:
//   match: the armour item worn at the spawn (never hit) is still stored; the match's coins,
//          experience and count are all there or none of them;
//   purchase: the store delivers again at the next start what it was not told is applied
//          (counted as unconfirmed); after that start the profile holds the coin pack exactly
//          once: not at all is lost, twice is duplicated.
//
//   zr_bench_profile_kill [--dir DIR]
//
// Exit status 0 when nothing was lost and nothing duplicated.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/EngineTypes.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/prefs/Prefs.h"
#include "engine/prefs/SqliteSettingsStore.h"
#include "game/GameTypes.h"
#include "game/config/GameOptions.h"
#include "game/match/RewardItem.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_EventHandler.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyTasksHandler.h"
#include "game/profile/Experience.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/PurchaseData.h"
#include "game/profile/Purchaser.h"
#include "game/profile/RewardManager.h"
#include "game/storage/DataStorage.h"

namespace {

namespace fs = std::filesystem;
using namespace zr;

// The profile's store, killing the process at its k-th flush: before it writes, or just after.
class KillingStore : public SettingsStore {
public:
    KillingStore(std::unique_ptr<SettingsStore> inner, int killAt, bool after)
        : _inner(std::move(inner)), _killAt(killAt), _after(after) {}
    int flushes() const { return _flushes; }
    // Runs just before the kill (to tell what the store knows at that moment).
    std::function<void()> beforeKill;

    void SetInt(std::string_view key, int value) override { _inner->SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _inner->SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _inner->SetString(key, value); }
    int GetInt(std::string_view key, int value) const override { return _inner->GetInt(key, value); }
    float GetFloat(std::string_view key, float value) const override { return _inner->GetFloat(key, value); }
    std::string GetString(std::string_view key, std::string_view value) const override {
        return _inner->GetString(key, value);
    }
    bool HasKey(std::string_view key) const override { return _inner->HasKey(key); }
    void DeleteKey(std::string_view key) override { _inner->DeleteKey(key); }
    void DeleteAll() override { _inner->DeleteAll(); }
    bool Flush() override {
        ++_flushes;
        if (!_after && _flushes == _killAt) Kill();
        const bool flushed = _inner->Flush();
        if (_after && _flushes == _killAt) Kill();
        return flushed;
    }
    SaveProblem LastProblem() const override { return _inner->LastProblem(); }
    void Mark() override { _inner->Mark(); }
    std::vector<std::string> RevertToMark() override { return _inner->RevertToMark(); }
    void ClearMark() override { _inner->ClearMark(); }

private:
    void Kill() {
        if (beforeKill) beforeKill();
        raise(SIGKILL);
    }

    std::unique_ptr<SettingsStore> _inner;
    int _killAt, _flushes = 0;
    bool _after;
};

void RemoveProfile(const fs::path& file) {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) fs::remove(file.string() + suffix);
}

// A new player's profile, as the first start of the game leaves it.
void NewProfile(const fs::path& file) {
    RemoveProfile(file);
    Engine engine;
    RegisterEngineTypes();
    RegisterGameTypes();
    Prefs::Install(SqliteSettingsStore::Open(file));
    InventorySystem::Instance();
    Currency::Balance();
    Experience::Points();
    Prefs::Save();
}

struct Stored {
    int coins = 0, experience = 0, battles = 0, armour = 0;
    bool noAds = false;
};

Stored Read(const fs::path& file) {
    auto store = SqliteSettingsStore::Open(file);
    return {store->GetInt("C", -1), store->GetInt("Exp", 0), store->GetInt("BattleCount", 0),
            store->GetInt("ArmorCountKey", -1), store->HasKey("removeads")};
}

// ---- The scenarios, as the game plays them (`report` gets 1 once the store confirmed) ----

constexpr int kMatchCoins = 400, kMatchExperience = 1300;

void PlayMatch() {
    InventorySystem& inventory = InventorySystem::Instance();
    DailyTasksHandler::Instance();  // the daily tasks count the match's kills, each saved
    inventory.EquipArmor();         // the spawn wears an item
    for (int kill = 1; kill <= 3; ++kill) zr_EventHandler::CallLocalKill({"Player", "Bot " + std::to_string(kill), "Weapon_8", false});
    inventory.SpendMGL();  // a launcher round fired
    zr_EventHandler::CallRoundEnd();
    // At its end the results screen saves what the match brought, together.
    DataStorage::Instance().SaveTogether([] {
        RewardManager::Instance().AddRewardToUser({ItemType::Coins, 0, kMatchCoins});
        Experience::Add(kMatchExperience);
        GameOptions::BattleEnd();
    });
    inventory.UnEquipArmor();  // never hit: it goes back as the match scene closes
}

void Say(int fd, const std::string& line) {
    const std::string text = line + "\n";
    if (write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) _exit(1);
}

// A start of the game at the main menu with its purchaser and the store up; `unfinished` is a
// purchase an earlier start paid and never confirmed, which the store delivers again. What the
// store pays is told to `report` before the purchaser hears of it.
Subscription StartMenu(Engine& engine, const std::string& unfinished, int report = -1) {
    engine.scenes().SetSceneSource([](const std::string&) { return true; });
    engine.scenes().LoadSceneNow("MainMenu");
    InAppPurchasing& store = InAppPurchasing::Instance();
    if (!unfinished.empty()) store.AddUnfinishedTransaction("gold_small", unfinished);
    Subscription paid;
    if (report >= 0)
        paid = store.purchaseCompleted.Scoped(
            [report](const Product& p) { Say(report, "paid " + p.transactionID); });
    GameObject::Create("Purchaser")->AddComponent<Purchaser>();
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
    return paid;
}

void BuyCoinPack(Engine& engine, int report) {
    const Subscription paid = StartMenu(engine, {}, report);
    InAppPurchasing& store = InAppPurchasing::Instance();
    store.InitiatePurchase("gold_small");
    for (int i = 0; i < 3; ++i) engine.Tick(1.0f / 60);
    if (!store.IsUnconfirmed("gold_small")) Say(report, "confirmed");
}

enum class Scenario { Match, Purchase, NextStart };

// Plays the scenario in a child on `file`, killed at flush `killAt` (0: never); the flushes it
// made, and the purchase's transaction and whether the store confirmed it before it died.
struct ChildEnd {
    int flushes = 0;
    std::string transaction;
    bool confirmed = false;
};

ChildEnd Play(Scenario scenario, const fs::path& file, int killAt, bool after,
              const std::string& unfinished = {}) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        Engine engine;
        RegisterEngineTypes();
        RegisterGameTypes();
        auto store = std::make_unique<KillingStore>(SqliteSettingsStore::Open(file), killAt, after);
        KillingStore* counting = store.get();
        const int report = fds[1];
        counting->beforeKill = [report] {
            if (!InAppPurchasing::Instance().IsUnconfirmed("gold_small")) Say(report, "confirmed");
        };
        Prefs::Install(std::move(store));
        if (scenario == Scenario::Match) PlayMatch();
        if (scenario == Scenario::Purchase) BuyCoinPack(engine, fds[1]);
        if (scenario == Scenario::NextStart) StartMenu(engine, unfinished);
        Say(fds[1], "flushes " + std::to_string(counting->flushes()));
        _exit(0);
    }
    close(fds[1]);
    waitpid(pid, nullptr, 0);
    std::string said;
    char buffer[256];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        said.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    ChildEnd end;
    std::istringstream lines(said);
    for (std::string word; lines >> word;) {
        if (word == "paid") lines >> end.transaction;
        if (word == "confirmed") end.confirmed = true;
        if (word == "flushes") lines >> end.flushes;
    }
    return end;
}

struct Tally {
    int trials = 0, lost = 0, duplicated = 0, unconfirmed = 0, halves = 0;
};

void CheckMatch(const Stored& before, const Stored& now, Tally& tally) {
    const bool none =
        now.coins == before.coins && now.experience == before.experience && now.battles == before.battles;
    const bool all = now.coins == before.coins + kMatchCoins &&
                     now.experience == before.experience + kMatchExperience &&
                     now.battles == before.battles + 1;
    if (!none && !all) ++tally.halves;
    if (now.armour < before.armour) ++tally.lost;  // the worn item was never hit
}

// After the kill the game starts again: the store delivers what it was not told is applied.
void CheckPurchase(const fs::path& file, const Stored& before, const ChildEnd& end, Tally& tally) {
    const int pack = zr_GameData::Instance()->GetProduct("gold_small")->count;
    const Stored killed = Read(file);
    const bool applied = killed.coins == before.coins + pack && killed.noAds;
    if (!applied && !(killed.coins == before.coins && !killed.noAds)) ++tally.halves;
    if (end.transaction.empty()) return;  // killed before the store answered: nothing was paid
    if (!end.confirmed) {
        ++tally.unconfirmed;
        Play(Scenario::NextStart, file, 0, false, end.transaction);
    }
    const Stored next = Read(file);
    if (next.coins < before.coins + pack) ++tally.lost;
    if (next.coins > before.coins + pack) ++tally.duplicated;
}

int RunKills(Scenario scenario, const char* name, const fs::path& file) {
    NewProfile(file);
    const Stored start = Read(file);
    const int saves = Play(scenario, file, 0, false).flushes;
    Tally tally;
    for (int at = 1; at <= saves; ++at)
        for (bool after : {false, true}) {
            NewProfile(file);
            const ChildEnd end = Play(scenario, file, at, after);
            ++tally.trials;
            if (scenario == Scenario::Match)
                CheckMatch(start, Read(file), tally);
            else
                CheckPurchase(file, start, end, tally);
        }
    std::printf(
        "kill -9 at every save of %s: %d saves, %d trials (before and after each flush): %d lost, %d "
        "duplicated, %d unconfirmed (delivered at the next start), %d saved by halves\n",
        name, saves, tally.trials, tally.lost, tally.duplicated, tally.unconfirmed, tally.halves);
    return tally.lost + tally.duplicated + tally.halves;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path dir = fs::temp_directory_path() / ("zr-bench-profile-kill-" + std::to_string(getpid()));
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--dir") dir = argv[i + 1];
    fs::create_directories(dir);
    Resources::SetRoot(ZR_BENCH_ASSETS_DIR);
    int failures = RunKills(Scenario::Match, "a played match", dir / "match.db");
    failures += RunKills(Scenario::Purchase, "a coin pack's purchase", dir / "purchase.db");
    fs::remove_all(dir);
    return failures == 0 ? 0 : 1;
}
