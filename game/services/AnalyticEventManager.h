// The analytics facade: one operation per event, handed to the adapter chosen by the build's
// store at start-up. Events raised before Init are dropped.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/match/GameMode.h"
#include "game/match/RewardItem.h"
#include "game/services/IAnalyticAdapter.h"

namespace zr {

class AnalyticEventManager {
public:
    // Chooses the adapter by the build's store and hooks up the events of layers below this one
    // (the news window's click).
    static void Init();
    // Replaces the adapter (tests).
    static void SetAdapter(std::unique_ptr<IAnalyticAdapter> adapter);
    static IAnalyticAdapter* Adapter();

    static void Send_StartBattle(GameMode mode, int mission, bool isValiantMode, const std::string& map, int count);
    // `type` is the daily task type's name ("EnemiesKilled").
    static void Send_DailyTaskComplete(std::string_view type);
    static void Send_DailyTaskReward(std::string_view type, ItemType itemType);
    static void Send_BattlePassBoost();
    static void Send_BattlePassReward(int season, ItemType rewardType, int stage);
    static void Send_GetDailyReward(int dayIndex);
    static void Send_GetAdsCoins();
    static void Send_GetAdsArmor();
    static void Send_GetAdsMGL();
    static void Send_GetAdsWeaponComponents(int id);
    static void Send_OurGamesOpen();
    static void Send_BuyWeapon(int id);
    static void Send_UpgradeWeapon(int id);
    static void Send_DonateToWeapon(int id);
    static void Send_NewsClick();
    static void Send_PurchaseBuy(const std::string& value);

private:
    static void Send(const std::string& name);
    static void Send(const std::string& name, const AnalyticParameters& parameters);
};

}  // namespace zr
