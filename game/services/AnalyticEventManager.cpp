/*
 * Turns game events into a name with text parameters and hands them to the one adapter held in a
 * shared slot. Init fills the slot according to the build's store; while it is empty, both Send
 * overloads drop the event silently. Battle starts arrive through a hook installed during static
 * initialisation, news clicks through one installed by Init. A static-state reset empties the
 * slot, so events are dropped again until Init or SetAdapter runs.
 */
#include "game/services/AnalyticEventManager.h"

#include "engine/core/StaticState.h"
#include "game/config/GameOptions.h"
#include "game/config/GameSettings.h"
#include "game/match/BattleData.h"
#include "game/services/AnalyticAdapters.h"
#include "game/ui/NewsWindow.h"

namespace zr {
namespace {

// From this many finished matches on, each start also sends an event named with the count.
constexpr int kCountedBattlesFrom = 10;

// The holder is allocated once and not deleted, so it stays usable during static destruction at
// exit; the reset frees the adapter but keeps the holder.
std::unique_ptr<IAnalyticAdapter>& Slot() {
    static std::unique_ptr<IAnalyticAdapter>* slot = [] {
        auto* s = new std::unique_ptr<IAnalyticAdapter>();
        StaticState::Register([] { Slot().reset(); });
        return s;
    }();
    return *slot;
}

[[maybe_unused]] const bool kBattleReportInstalled = [] {
    BattleData::SetStartReport([](GameMode mode, int mission, bool valiant, const std::string& map) {
        // The battle count is read when a battle starts, not when the hook is installed.
        AnalyticEventManager::Send_StartBattle(mode, mission, valiant, map, GameOptions::BattleCount());
    });
    return true;
}();

}  // namespace

void AnalyticEventManager::Init() {
    // Only Google Play and iOS builds send events out; for the other stores they end up in the
    // log.
    Store store = GameSettings::Instance()->Store;
    if (store == Store::GooglePlay || store == Store::IOS)
        Slot() = std::make_unique<OrvaneAnalyticAdapter>();
    else
        Slot() = std::make_unique<FakeAnalyticAdapter>();
    // The news window sits below analytics and reports its button through this hook.
    NewsWindow::SetClickReporter(&AnalyticEventManager::Send_NewsClick);
}

// Takes ownership and destroys the previous adapter, so pointers obtained earlier from Adapter()
// become invalid. Passing null turns sending off.
void AnalyticEventManager::SetAdapter(std::unique_ptr<IAnalyticAdapter> adapter) { Slot() = std::move(adapter); }
IAnalyticAdapter* AnalyticEventManager::Adapter() { return Slot().get(); }

void AnalyticEventManager::Send(const std::string& name) {
    if (Slot()) Slot()->SendEvent(name);
}

void AnalyticEventManager::Send(const std::string& name, const AnalyticParameters& parameters) {
    if (Slot()) Slot()->SendEvent(name, parameters);
}

// Numbers are sent as text, so mission 3 becomes "3". Difficulty carries the valiant flag as
// "True" or "False", not the name of a level.
void AnalyticEventManager::Send_StartBattle(GameMode mode, int mission, bool isValiantMode, const std::string& map,
                                            int count) {
    std::string modeName(GameModeName(mode));
    Send("StartBattle", {{"Mode", modeName},
                         {"Mission", std::to_string(mission)},
                         {"Difficulty", isValiantMode ? "True" : "False"},
                         {"Map", map},
                         {"Count", std::to_string(count)}});
    // A count of 9 sends only StartBattle; a count of 10 also sends StartBattle_10, and 11 sends
    // StartBattle_11. The extra event carries the mode alone.
    if (count >= kCountedBattlesFrom) Send("StartBattle_" + std::to_string(count), {{"Mode", modeName}});
}

void AnalyticEventManager::Send_DailyTaskComplete(std::string_view type) {
    Send("DailyTaskComplete", {{"TaskType", std::string(type)}});
}

void AnalyticEventManager::Send_DailyTaskReward(std::string_view type, ItemType itemType) {
    // Item types travel as the names ItemTypeName gives, so renaming one there changes the
    // reported value.
    Send("DailyTaskReward", {{"TaskType", std::string(type)}, {"ItemType", std::string(ItemTypeName(itemType))}});
}

void AnalyticEventManager::Send_BattlePassBoost() { Send("BattlePassBoost"); }

void AnalyticEventManager::Send_BattlePassReward(int season, ItemType rewardType, int stage) {
    Send("BattlePassReward", {{"Season", std::to_string(season)},
                              {"RewardType", std::string(ItemTypeName(rewardType))},
                              {"Stage", std::to_string(stage)}});
}

// The index goes out unchanged, so the caller decides whether counting starts at 0 or 1.
void AnalyticEventManager::Send_GetDailyReward(int dayIndex) { Send("GetDailyReward", {{"Day", std::to_string(dayIndex)}}); }
void AnalyticEventManager::Send_GetAdsCoins() { Send("GetAdsCoins"); }
void AnalyticEventManager::Send_GetAdsArmor() { Send("GetAdsArmor"); }
void AnalyticEventManager::Send_GetAdsMGL() { Send("GetAdsMGL"); }
void AnalyticEventManager::Send_GetAdsWeaponComponents(int id) {
    Send("GetAdsWeaponComponents", {{"Id", std::to_string(id)}});
}
void AnalyticEventManager::Send_OurGamesOpen() { Send("OurGamesOpen"); }
void AnalyticEventManager::Send_BuyWeapon(int id) { Send("BuyWeapon", {{"Id", std::to_string(id)}}); }
void AnalyticEventManager::Send_UpgradeWeapon(int id) { Send("UpgradeWeapon", {{"Id", std::to_string(id)}}); }
void AnalyticEventManager::Send_DonateToWeapon(int id) { Send("DonateToWeapon", {{"Id", std::to_string(id)}}); }
void AnalyticEventManager::Send_NewsClick() { Send("NewsClick"); }
// The purchase's text uses the same "Id" key as the weapon events' numbers; only the event name
// tells them apart.
void AnalyticEventManager::Send_PurchaseBuy(const std::string& value) { Send("PurchaseBuy", {{"Id", value}}); }

}  // namespace zr
