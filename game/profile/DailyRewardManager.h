// The seven-day reward cycle: each day's reward (the game data's dailyRewards, index 0 = day 1)
// can be claimed 24 hours after the previous claim, whatever the calendar says; a missed day
// only waits. After the seventh claim a new cycle begins at a later start of the game, once 24
// hours have passed. Dates come from the game's clock.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/match/RewardItem.h"

namespace zr {

class DailyRewardManager {
public:
    static constexpr int LastDayNumber = 6;  // index of the seventh day
    static constexpr std::string_view LastDayNumberKey = "LDN";
    static constexpr std::string_view LastDayDataKey = "LDD";
    static constexpr std::string_view LastDayGivenKey = "LDG";
    static constexpr TimeSpan OneDay = TimeSpan::FromDays(1);

    // The process's manager, loaded on first use.
    static DailyRewardManager& Instance();
    DailyRewardManager();

    Event<> OnDailyRewardCollected;

    int DayNumberRewardGiven() const { return _dayNumberRewardGiven; }
    int AvailableRewardDayIndex() const { return _lastDayRewardNumber + 1; }
    bool IsDailyRewardAvailable() const;
    bool IsAllRewardGiven() const { return _dayNumberRewardGiven == LastDayNumber; }
    DateTime LastClaimTime() const { return _lastDayRewardData; }

    // The day's reward as the player gets it: a weapon already owned (a later cycle's) comes as
    // its purchase price in coins. Empty for a day the game data does not have.
    static std::optional<RewardItem> RewardOfDay(int dayIndex);
    // Grants the day's reward (its spare weapon parts become coins) and starts the next 24 hours.
    // A day the game data does not have grants nothing (logged); a claim that could not be saved
    // leaves the day as it was.
    void AddDailyRewardToUser(int dayIndex);
    // The claimed days and time as stored (again, after saves were taken back).
    void ReadStored();

private:
    void Load();
    void ReadDays();
    void ReadLastClaimTime();

    int _dayNumberRewardGiven = -1;
    DateTime _lastDayRewardData;
    int _lastDayRewardNumber = -1;
};

}  // namespace zr
