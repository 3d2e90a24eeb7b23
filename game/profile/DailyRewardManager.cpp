#include "game/profile/DailyRewardManager.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/match/zr_GameData.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/RewardItemExtensions.h"
#include "game/profile/RewardManager.h"
#include "game/services/AnalyticEventManager.h"
#include "game/storage/DataStorage.h"
#include "game/storage/Singleton.h"
#include "game/weapons/WeaponData.h"

namespace zr {

DailyRewardManager& DailyRewardManager::Instance() {
    return DataStorage::Holder<DailyRewardManager>();
}

// The claim time starts a day and a second back, so if the stored date cannot be read, the reward
// counts as available instead of waiting on an undefined time.
DailyRewardManager::DailyRewardManager() : _lastDayRewardData(Clock::Now() - OneDay - TimeSpan::FromSeconds(1)) {
    Load();
}

void DailyRewardManager::Load() {
    DataStorage& storage = DataStorage::Instance();
    ReadDays();
    if (IsAllRewardGiven()) {
        ReadLastClaimTime();
        if (_lastDayRewardData + OneDay < Clock::Now()) {
            _dayNumberRewardGiven = -1;
            storage.SaveTogether([&] {
                storage.DeleteKey(LastDayNumberKey);
                storage.DeleteKey(LastDayDataKey);
                storage.DeleteKey(LastDayGivenKey);
            });
        }
    }
    // A new player's first day is claimable at once (a second more, as the check is strict).
    if (!storage.HasKey(LastDayDataKey))
        storage.Save(LastDayDataKey, (Clock::Now() - OneDay - TimeSpan::FromSeconds(1)).ToString());
    ReadStored();
}

void DailyRewardManager::ReadStored() {
    ReadDays();
    ReadLastClaimTime();
}

void DailyRewardManager::ReadDays() {
    DataStorage& storage = DataStorage::Instance();
    // Stored days outside the cycle are read as its ends. The two keys are always saved with the
    // same day; when they differ the later one counts, so a cycle at its end starts again.
    _dayNumberRewardGiven = storage.GetCounter(LastDayGivenKey, -1, -1, LastDayNumber);
    _lastDayRewardNumber = storage.GetCounter(LastDayNumberKey, -1, -1, LastDayNumber);
    _dayNumberRewardGiven = _lastDayRewardNumber = std::max(_dayNumberRewardGiven, _lastDayRewardNumber);
}

void DailyRewardManager::ReadLastClaimTime() {
    const std::string stored = DataStorage::Instance().GetString(LastDayDataKey);
    // An unreadable date leaves _lastDayRewardData as it was.
    if (auto date = DateTime::Parse(stored))
        _lastDayRewardData = *date;
    else
        Log::Error("[DailyRewardManager::Load] Cannot read the last claim time '" + stored + "'");
}

bool DailyRewardManager::IsDailyRewardAvailable() const {
    return _lastDayRewardData + OneDay < Clock::Now();
}

std::optional<RewardItem> DailyRewardManager::RewardOfDay(int dayIndex) {
    const std::vector<RewardItem>& rewards = zr_GameData::Instance()->dailyRewards;
    if (dayIndex < 0 || dayIndex >= static_cast<int>(rewards.size())) return std::nullopt;
    const RewardItem& reward = rewards[static_cast<std::size_t>(dayIndex)];
    InventorySystem::ItemPtr owned;
    // The type is tested first, so the inventory is asked only about weapons. Just the answer of
    // TryGetItem matters here; the item it hands back is not used.
    if (reward.type != ItemType::Weapon || !InventorySystem::Instance().TryGetItem(reward.id, owned)) return reward;
    return RewardItem{ItemType::Coins, 0, WeaponData::Instance().GetWeapon(reward.id).Price()};
}

void DailyRewardManager::AddDailyRewardToUser(int dayIndex) {
    std::optional<RewardItem> due = RewardOfDay(dayIndex);
    if (!due) {
        Log::Error(Format("[DailyRewardManager::AddDailyRewardToUser] No reward for day {0}", dayIndex));
        return;
    }
    RewardItem reward = *due;
    // Parts beyond what the weapon can use would lock its upgrades for good: they become coins,
    // as on every other grant.
    std::optional<RewardItem> coins;
    if (reward.type == ItemType::WeaponPart) coins = RewardManager::RecalculateRewardIfNeed(reward);
    const DateTime now = Clock::Now();
    // The reward and the claim land together: never a claim without its reward, nor twice. A
    // claim that could not be saved is taken back whole (the day stays claimable).
    DataStorage& storage = DataStorage::Instance();
    const bool saved = storage.SaveTogether([&] {
        _lastDayRewardData = now;
        _lastDayRewardNumber = _dayNumberRewardGiven = dayIndex;
        RewardItemExtensions::AddToUser(reward);
        if (coins) RewardItemExtensions::AddToUser(*coins);
        storage.Save(LastDayNumberKey, dayIndex);
        storage.Save(LastDayDataKey, now.ToString());
        storage.Save(LastDayGivenKey, dayIndex);
    });
    if (!saved) return;
    OnDailyRewardCollected.Raise();
    AnalyticEventManager::Send_GetDailyReward(dayIndex);
}

}  // namespace zr
