/*
 * Works out the battle pass season from the calendar month and keeps what the player has reached
 * and taken in it. Load fixes the season, resets the progress when the stored season differs, and
 * only then opens the two reward handlers, the previous season's offer and the level data.
 * Afterwards events drive it: an experience change recalculates the level, and a purchase may
 * grant the offered bundle. Writes that belong together go through SaveTogether, so a grant and
 * its record are not stored apart.
 */
#include "game/profile/BattlePassManager.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/profile/BattlePassItems.h"
#include "game/profile/Experience.h"
#include "game/profile/PurchaseData.h"
#include "game/profile/RewardManager.h"
#include "game/services/AnalyticEventManager.h"
#include "game/storage/DataStorage.h"
#include "game/storage/Singleton.h"

namespace zr {
namespace {

// Season numbers run from 1 and wrap both ways.
int CyclicSeason(int season, int count) {
    // The remainder of a negative number is negative in C++, hence the added count. Season 0 of 3:
    // -1 % 3 is -1, plus 3 is 2, so the result is season 3. The count must not be zero.
    const int zeroBased = ((season - 1) % count + count) % count;
    return zeroBased + 1;
}

int DaysInMonth(const DateTime& date) {
    const DateTime first = DateTime::From(date.Year(), date.Month(), 1);
    // The half day rounds to the nearest whole day before the cast cuts off the fraction.
    return static_cast<int>((first.AddMonths(1) - first).TotalDays() + 0.5);
}

}  // namespace

BattlePassManager& BattlePassManager::Instance() {
    return DataStorage::Holder<BattlePassManager>();
}

BattlePassManager::BattlePassManager() {
    Load();
}

int BattlePassManager::DaysLeft() {
    const DateTime today = Clock::Today();
    // Today is not counted: the 30th of a 31-day month leaves 1, the last day 0.
    return DaysInMonth(today) - today.Day();
}

void BattlePassManager::Load() {
    DataStorage& storage = DataStorage::Instance();
    const int month = Clock::Now().Month();
    _startMonth = storage.GetInt(MonthBattlePassStartKey, month);
    if (_startMonth < 1 || _startMonth > 12) {
        Log::Warning(Format("[BattlePassManager::Load] Stored start month {0} is not a month; {1} taken",
                            _startMonth, month));
        _startMonth = month;
    }
    // Saved even when just read, so that a first start fixes the month from which later seasons
    // are counted.
    storage.Save(MonthBattlePassStartKey, _startMonth);
    _savedSeasonNumber = storage.GetInt(SavedSeasonNumberKey, 1);

    const int seasons = BattlePassItems::Instance()->SeasonsCount();
    if (seasons == 0) Log::Error("[BattlePassManager::Load] The battle pass has no seasons");
    // At least 1, because the count is a divisor below; without seasons the number becomes 1 and
    // the level list is empty.
    const int count = std::max(seasons, 1);
    // Wraps over the year's end: a start in November (11) seen in February (2) gives -9, which
    // becomes 3 months. With 3 seasons, 3 % 3 + 1 makes season 1 current again.
    _monthsAfterStart = ((month - _startMonth) % 12 + 12) % 12;
    _seasonNumber = _monthsAfterStart % count + 1;
    _previousSeasonNumber = CyclicSeason(_seasonNumber - 1, count);

    if (_savedSeasonNumber != _seasonNumber) Reset();
    // After the reset: with two seasons, the keys it deletes are this season's of a year ago.
    _commonRewardHandler = std::make_unique<BattlePassRewardHandler>(CommonPrefix, _seasonNumber);
    _premiumRewardHandler = std::make_unique<BattlePassRewardHandler>(PremiumPrefix, _seasonNumber);

    ReadPreviousSeasonOffer();
    RecalculateData();
    // Subscribed last, so no experience change, such as the one Reset makes, reaches
    // RecalculateData before the season is set.
    _experienceUpdated = Experience::Updated().Scoped([this] { RecalculateData(); });
}

void BattlePassManager::ReadPreviousSeasonOffer() {
    const int count = std::max(BattlePassItems::Instance()->SeasonsCount(), 1);
    // In the first round of seasons, season 1 has no real predecessor: with 3 seasons its previous
    // number is 3, which is not below 1, and 0 months is less than 3, so nothing is offered. From
    // the third month on, the second test lets season 3 count as played. An offer already bought
    // is not shown again.
    _showPreviousSeasonOffer = !PurchaseData::BattlePassPreviousSeasonAvailable() &&
                               (_previousSeasonNumber < _seasonNumber || _monthsAfterStart >= count);
    // Drops the subscription of an earlier read, as ReadStored can run this again; a new one is
    // made only while there is something to offer.
    _productBought.Reset();
    if (_showPreviousSeasonOffer) {
        PreviousSeasonNotReceivedItems = GetPreviousSeasonNotReceivedItems();
        _showPreviousSeasonOffer = !PreviousSeasonNotReceivedItems.empty();
        if (_showPreviousSeasonOffer)
            _productBought = PurchaseData::OnRealProductBought().Scoped([this] { OnPurchase(); });
    }
}

// Only stored state is read again; the current season number stays as Load set it. The offer
// depends on the purchase flag and the previous season's lists, so it is rebuilt too.
void BattlePassManager::ReadStored() {
    _savedSeasonNumber = DataStorage::Instance().GetInt(SavedSeasonNumberKey, 1);
    _commonRewardHandler->ReadStored();
    _premiumRewardHandler->ReadStored();
    ReadPreviousSeasonOffer();
    RecalculateData();
}

void BattlePassManager::Reset() {
    const int count = std::max(BattlePassItems::Instance()->SeasonsCount(), 1);
    DataStorage& storage = DataStorage::Instance();
    // A new season starts from nothing, all at once.
    storage.SaveTogether([&] {
        Experience::Reset();
        storage.Save(SavedSeasonNumberKey, _seasonNumber);
        // Goes one season further back than the previous one, whose lists are still needed for the
        // offer. With 4 seasons, entering season 3 deletes the keys of season 1 and keeps those of
        // season 2.
        DeleteSeasonKeys(CyclicSeason(_previousSeasonNumber - 1, count));
        PurchaseData::ResetBattlePassPreviousSeasonOffer();
    });
    _savedSeasonNumber = _seasonNumber;
}

void BattlePassManager::DeleteSeasonKeys(int seasonNumber) {
    DataStorage::Instance().DeleteKey(BattlePassRewardHandler::Key(CommonPrefix, seasonNumber));
    DataStorage::Instance().DeleteKey(BattlePassRewardHandler::Key(PremiumPrefix, seasonNumber));
}

std::vector<RewardItem> BattlePassManager::GetPreviousSeasonNotReceivedItems() const {
    std::vector<RewardItem> common, premium;
    const auto& levels = BattlePassItems::Instance()->GetSeasonItems(_previousSeasonNumber);
    const std::vector<int> commonTaken = BattlePassRewardHandler::Load(CommonPrefix, _previousSeasonNumber);
    const std::vector<int> premiumTaken = BattlePassRewardHandler::Load(PremiumPrefix, _previousSeasonNumber);
    auto taken = [](const std::vector<int>& indexes, int index) {
        return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
    };
    // The stored indexes count levels from 0. The premium rewards are collected whether or not the
    // premium track was owned.
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        if (!taken(commonTaken, i)) common.push_back(levels[static_cast<std::size_t>(i)].common);
        if (!taken(premiumTaken, i)) premium.push_back(levels[static_cast<std::size_t>(i)].premium);
    }
    common.insert(common.end(), premium.begin(), premium.end());
    return BattlePassItems::ComposeItems(common);
}

bool BattlePassManager::CanGet(int index, bool isPremium) const {
    if (isPremium && !PurchaseData::IsBattlePassPremium()) return false;
    // Levels are reached in order, so all up to the highest one are open; this does not check that
    // the index is in range.
    return LastAvailableIndex >= index;
}

bool BattlePassManager::IsReceived(int index, bool isPremium) const {
    return GetRewardHandler(isPremium).IsReceived(index);
}

const BattlePassRewardHandler& BattlePassManager::GetRewardHandler(bool isPremium) const {
    return isPremium ? *_premiumRewardHandler : *_commonRewardHandler;
}

void BattlePassManager::AddRewardToUser(int rewardIndex, bool isPremium) {
    const auto& levels = Levels();
    // The range is tested before CanGet, which would accept -1 while no level is reached, since
    // LastAvailableIndex is then -1 too.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(levels.size()) ||
        !CanGet(rewardIndex, isPremium) || IsReceived(rewardIndex, isPremium)) {
        Log::Warning(Format("[BattlePassManager::AddRewardToUser] Level {0} ({1}) cannot be taken",
                            rewardIndex, isPremium ? PremiumPrefix : CommonPrefix));
        return;
    }
    const BattlePassItem& level = levels[static_cast<std::size_t>(rewardIndex)];
    const RewardItem reward = isPremium ? level.premium : level.common;
    BattlePassRewardHandler& handler = isPremium ? *_premiumRewardHandler : *_commonRewardHandler;
    // Never a reward without its record, nor twice.
    DataStorage::Instance().SaveTogether([&] {
        RewardManager::Instance().AddRewardToUser(reward);
        handler.SaveReceivedItem(rewardIndex);
    });
    AnalyticEventManager::Send_BattlePassReward(_seasonNumber, reward.type, rewardIndex);
}

void BattlePassManager::OnPurchase() {
    // Every later purchase raises this too: the bundle is granted once, while it is on offer.
    if (!PurchaseData::BattlePassPreviousSeasonAvailable() || !_showPreviousSeasonOffer) return;
    // The offer is closed before the grant, so another purchase event finds it closed and grants
    // nothing.
    _showPreviousSeasonOffer = false;
    _productBought.Reset();
    DataStorage::Instance().SaveTogether([&] {
        RewardManager::Instance().AddRewardsToUser(PreviousSeasonNotReceivedItems);
        // Without these keys the whole previous season reads as untaken; from then on the purchase
        // flag tested in ReadPreviousSeasonOffer keeps the offer away.
        DeleteSeasonKeys(_previousSeasonNumber);
    });
}

void BattlePassManager::RecalculateData() {
    // The index must come first, as RecalculateExpOnLevel builds on it.
    LastAvailableIndex = CalculateLastAvailableIndex();
    RecalculateExpOnLevel();
}

const std::vector<BattlePassItem>& BattlePassManager::Levels() const {
    return BattlePassItems::Instance()->GetSeasonItems(_seasonNumber);
}

int BattlePassManager::CalculateLastAvailableIndex() const {
    const auto& levels = Levels();
    const long long points = Experience::Points();
    long long total = 0;
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        // Each level's exp is counted from the level before, so the sum is the total needed to
        // reach it. With levels of 0, 100 and 200 and 150 points, the sums are 0, 100 and 300; the
        // third exceeds 150, so index 1 is returned. If the first level already costs too much,
        // the result is -1.
        total += levels[static_cast<std::size_t>(i)].exp;
        if (total > points) return i - 1;
    }
    return static_cast<int>(levels.size()) - 1;
}

void BattlePassManager::RecalculateExpOnLevel() {
    const auto& levels = Levels();
    if (levels.empty()) {
        ExperienceDivisionReminder = 0;
        return;
    }
    if (LastAvailableIndex == static_cast<int>(levels.size()) - 1) {
        // No level is in progress after the last one, so its full experience is given, which shows
        // it as filled.
        ExperienceDivisionReminder = static_cast<float>(levels.back().exp);
        return;
    }
    long long reached = 0;
    for (int i = 0; i <= LastAvailableIndex; ++i) reached += levels[static_cast<std::size_t>(i)].exp;
    // With the same levels and 150 points, 0 + 100 are used up and 50 remain. At index -1 the loop
    // adds nothing and all points count towards the first level.
    ExperienceDivisionReminder = static_cast<float>(Experience::Points() - reached);
}

}  // namespace zr
