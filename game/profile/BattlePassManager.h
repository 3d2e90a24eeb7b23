// The monthly battle pass: which season the calendar month makes current, the level the
// experience reaches, the rewards taken on the common and premium tracks, and the offer of what
// the previous season left untaken. Created and loaded on first use; the season is fixed then,
// so a month that turns while the game runs takes effect at the next start.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/match/RewardItem.h"
#include "game/profile/BattlePassItems.h"
#include "game/profile/BattlePassRewardHandler.h"

namespace zr {

class BattlePassManager {
public:
    static constexpr std::string_view MonthBattlePassStartKey = "MonthBattlePassStart";
    static constexpr std::string_view SavedSeasonNumberKey = "SavedSeasonNumber";
    static constexpr std::string_view CommonPrefix = "Common";
    static constexpr std::string_view PremiumPrefix = "Premium";

    static BattlePassManager& Instance();
    BattlePassManager();

    // What the previous season left untaken on both tracks, composed; the offer's bundle.
    std::vector<RewardItem> PreviousSeasonNotReceivedItems;
    // Experience inside the level in progress (the last level's whole experience once all are reached).
    float ExperienceDivisionReminder = 0;
    // The highest level reached; -1 before the first.
    int LastAvailableIndex = -1;

    int SeasonNumber() const { return _seasonNumber; }
    int PreviousSeasonNumber() const { return _previousSeasonNumber; }
    bool ShowPreviousSeasonOffer() const { return _showPreviousSeasonOffer; }
    // Days left in the calendar month (the season).
    static int DaysLeft();
    // The current season's levels.
    const std::vector<BattlePassItem>& Levels() const;

    // Premium rewards need the premium track; any reward needs its level reached.
    bool CanGet(int index, bool isPremium) const;
    bool IsReceived(int index, bool isPremium) const;
    const BattlePassRewardHandler& GetRewardHandler(bool isPremium) const;
    // Grants a reachable reward not taken yet and records it, together; anything else is refused
    // with a warning.
    void AddRewardToUser(int rewardIndex, bool isPremium);
    // After a purchase: when the previous season's offer was bought, its bundle is granted once.
    void OnPurchase();
    // The level and the experience inside it, from the points (on every change of them).
    void RecalculateData();
    // The season and its received levels as stored (again, after saves were taken back).
    void ReadStored();

private:
    void Load();
    void ReadPreviousSeasonOffer();
    void Reset();
    int CalculateLastAvailableIndex() const;
    void RecalculateExpOnLevel();
    std::vector<RewardItem> GetPreviousSeasonNotReceivedItems() const;
    void DeleteSeasonKeys(int seasonNumber);

    int _startMonth = 1;
    int _savedSeasonNumber = 1;
    int _monthsAfterStart = 0;
    int _seasonNumber = 1;
    int _previousSeasonNumber = 1;
    bool _showPreviousSeasonOffer = false;
    std::unique_ptr<BattlePassRewardHandler> _commonRewardHandler;
    std::unique_ptr<BattlePassRewardHandler> _premiumRewardHandler;
    Subscription _experienceUpdated;
    Subscription _productBought;
};

}  // namespace zr
