/*
 * Keeps a ledger of coins in and out by listening to Currency's events, and turns the profile into
 * lines of text. The constructor fixes the starting point and subscribes, so changes made before
 * it are seen only through the opening balance. AddsUp then holds the ledger against both the
 * stored and the live balance, and Describe puts that verdict ahead of the other lines.
 */
#include "apps/zrsim/ProfileReport.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/InventoryDescription.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/PurchaseData.h"
#include "game/storage/DateTimeExtensions.h"
#include "game/ui/WindowManager.h"

namespace zr {
namespace {

// A missing key reads as -1, which keeps it distinct from a stored balance of 0.
std::int64_t StoredBalance() {
    return Prefs::GetInt(Currency::BalanceKey, -1);
}

std::string DailyLine() {
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    if (daily.IsAllRewardGiven()) return "daily reward: all seven claimed";
    if (daily.IsDailyRewardAvailable())
        return Format("daily reward: day {0} claimable now", daily.AvailableRewardDayIndex() + 1);
    // The time left until a full day has passed since the last claim. The day index counts from 0,
    // hence the + 1 in the text.
    const TimeSpan wait = daily.LastClaimTime() + DailyRewardManager::OneDay - Clock::Now();
    return Format("daily reward: day {0} claimable in {1}", daily.AvailableRewardDayIndex() + 1,
                  DateTimeExtensions::TimeSpanToString(wait));
}

std::string WhereLine() {
    std::string where = "scene " + Engine::Current().scenes().activeScene().name();
    if (WindowManager* manager = WindowManager::Instance())
        if (BaseWindow* top = manager->TopWindow()) where += ", window " + top->TypeName();
    return where;
}

}  // namespace

ProfileReport::ProfileReport(std::optional<Ledger> carried)
    : _in(carried ? carried->in : Currency::Balance()), _out(carried ? carried->out : 0) {
    // A spend arrives as a negative change, so subtracting it raises `_out`. From 500 coins, a
    // change of -120 gives in 500, out 120 and balance 380, which still adds up.
    _changes = Currency::Updated().Scoped([this](int change) {
        if (change > 0)
            _in += change;
        else
            _out -= change;
    });
    // A change taken back (its save failed) never came in or went out.
    _restored = Currency::Restored().Scoped([this](int change) {
        // The sides are swapped compared with the handler above. Undoing a gain of 50 arrives as
        // -50 and lowers `_in`; undoing a spend of 50 arrives as 50 and lowers `_out`.
        if (change < 0)
            _in += change;
        else
            _out -= change;
    });
}

bool ProfileReport::AddsUp() const {
    // The second comparison catches a live balance that differs from the stored one, even when the
    // ledger agrees with what is stored.
    return _in == _out + StoredBalance() && StoredBalance() == Currency::Balance();
}

std::string ProfileReport::CoinsLine() const {
    return Format("coins: in {0} = out {1} + balance {2} (stored {3}): {4}", _in, _out, Currency::Balance(),
                  StoredBalance(), AddsUp() ? "adds up" : "DOES NOT ADD UP");
}

std::vector<std::string> ProfileReport::Describe() const {
    std::vector<std::string> lines;
    lines.push_back(CoinsLine());
    for (std::string& line : DescribeInventory(InventorySystem::Instance())) lines.push_back(std::move(line));
    lines.push_back(DailyLine());
    const PurchaseData& purchases = PurchaseData::Instance();
    lines.push_back(Format("purchases: no ads {0}, all missions {1}", purchases.IsNoAdsBought() ? "yes" : "no",
                           purchases.IsAllMissionsBought() ? "yes" : "no"));
    lines.push_back(WhereLine());
    return lines;
}

}  // namespace zr
