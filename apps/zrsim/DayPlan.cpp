/*
 * Plays a day by sending taps to the menu driver and writing a report line for what each step
 * brought. Play runs the steps in order and stops at the first that fails, leaving the reason in
 * `error`. The steps read the game's managers directly to decide what to tap and what to report,
 * but change the game through the driver and, after a match, the clock. Rewards open popups, so
 * claiming steps clear these before the next tap.
 */
#include "apps/zrsim/DayPlan.h"

#include <algorithm>

#include "apps/zrsim/MenuDriver.h"
#include "apps/zrsim/MenuScript.h"
#include "engine/core/Clock.h"
#include "engine/core/Format.h"
#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/menus/MapAvailability.h"
#include "game/menus/zr_ResultsScreen.h"
#include "game/profile/BattlePassManager.h"
#include "game/profile/Currency.h"
#include "game/profile/DailyRewardManager.h"
#include "game/profile/DailyTasksHandler.h"
#include "game/profile/Experience.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/PurchaseData.h"
#include "game/profile/RewardManager.h"
#include "game/storage/DataStorage.h"
#include "game/ui/RewardPopup.h"
#include "game/ui/WindowManager.h"
#include "game/weapons/zr_GunInfo.h"

namespace zr {
namespace {

// Compared with >=, so a balance of exactly 5000 is enough.
constexpr int BoostAbove = 5000;  // coins

// True for a popup still queued as well as for one already on top of the windows.
bool IsPopupWaiting() {
    WindowManager* manager = WindowManager::Instance();
    return RewardManager::Instance().PendingPopups() > 0 ||
           (manager && dynamic_cast<RewardPopup*>(manager->TopWindow()) != nullptr);
}

std::string RewardText(const RewardItem& reward) {
    // The id is written for weapons and weapon parts only, where the type alone does not say what
    // was won.
    return Format("{0} {1}{2}", reward.count, ItemTypeName(reward.type),
                  reward.type == ItemType::Weapon || reward.type == ItemType::WeaponPart
                      ? Format(" {0}", reward.id)
                      : "");
}

}  // namespace

// Gives each day of a seed its own random sequence: seed 1 starts day 2 from 7921. Days 0 to 7918
// of neighbouring seeds do not meet, and the unsigned arithmetic may wrap without harm.
DayPlan::DayPlan(MenuDriver& driver, int day, Settings settings)
    : _driver(driver),
      _day(day),
      _settings(settings),
      _random(settings.seed * 7919u + static_cast<unsigned>(day)) {}

void DayPlan::Line(std::string text) {
    // What a failed save took back was not the player's: the line says so.
    const int failed = DataStorage::Instance().FailedSaves();
    if (failed > _failedSaves) text += " (not saved)";
    _failedSaves = failed;
    _lines.push_back(std::move(text));
}

bool DayPlan::Tap(const std::string& path, std::string& error) {
    MenuStep step;
    step.kind = MenuStep::Kind::Tap;
    step.target = path;
    if (_driver.Do(step, error)) return true;
    error = "tap " + path + ": " + error;
    return false;
}

bool DayPlan::ClaimPopups(std::string& error) {
    // The wait comes first because a queued popup may not be on screen yet; a round that finds no
    // Claim button just goes on to the next. The limit of 100 keeps a popup that will not go from
    // holding the day forever.
    for (int i = 0; i < 100 && IsPopupWaiting(); ++i) {
        _driver.Settle(2);
        if (_driver.IsShown("RewardPopup/Content/Panel/Claim") &&
            !Tap("RewardPopup/Content/Panel/Claim", error))
            return false;
    }
    return true;
}

bool DayPlan::Play(std::string& error) {
    _driver.Settle();
    if (!ClaimDailyReward(error) || !BuyOffers(error)) return false;
    for (int match = 1; match <= _settings.matches; ++match)
        if (!PlayMatch(match, error)) return false;
    // The pass's coins count towards the coin task, so the tasks come last.
    if (!TakeBattlePassRewards(error) || !ClaimTasks(error) || !UpgradeArsenal(error)) return false;
    DescribeProgression();
    return true;
}

bool DayPlan::ClaimDailyReward(std::string& error) {
    const DailyRewardManager& daily = DailyRewardManager::Instance();
    if (!daily.IsDailyRewardAvailable() || daily.IsAllRewardGiven()) return true;
    // Read before the taps, because claiming may move the manager on to another day. The index
    // counts from 0 and the buttons from 1, so index 0 is tapped and reported as day 1.
    const int day = daily.AvailableRewardDayIndex();
    if (!Tap("DailyRewards", error) || !Tap(Format("Day{0}", day + 1), error) || !ClaimPopups(error) ||
        !Tap("DailyRewardWindow/Content/Panel/Close", error))
        return false;
    Line(Format("daily reward: day {0} claimed ({1})", day + 1,
                RewardText(zr_GameData::Instance()->dailyRewards[static_cast<std::size_t>(day)])));
    return true;
}

bool DayPlan::BuyOffers(std::string& error) {
    const BattlePassManager& pass = BattlePassManager::Instance();
    // The line is written before the purchase, while the list still holds the rewards not
    // received. Without the premium setting the offer is only reported.
    if (pass.ShowPreviousSeasonOffer()) {
        Line(Format("last season's offer: {0} rewards of season {1}{2}",
                    pass.PreviousSeasonNotReceivedItems.size(), pass.PreviousSeasonNumber(),
                    _settings.premium ? ", bought" : ", on show"));
        if (_settings.premium &&
            (!Tap("BattlePassOffer", error) || !Tap("BattlePassOfferWindow/Content/Panel/Buy", error) ||
             !ClaimPopups(error)))
            return false;
    }
    // The pass is bought once: a later day that finds it active has nothing to do here.
    if (!_settings.premium || PurchaseData::IsBattlePassPremium()) return true;
    if (!Tap("BattlePass", error) || !Tap("BattlePassWindow/Content/Panel/Activate", error) ||
        !Tap("BattlePassOfferWindow/Content/Panel/Buy", error) ||
        !Tap("BattlePassWindow/Content/Panel/Close", error))
        return false;
    Line("premium pass bought");
    return true;
}

MenuStep DayPlan::DrawOutcome() {
    // The order of the draws is part of the result: one added or moved changes every later outcome
    // of the same seed. The standard does not fix how uniform_int_distribution maps its numbers,
    // so another standard library may give other outcomes.
    const zr_GameData& data = *zr_GameData::Instance();
    auto draw = [this](int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); };
    MenuStep step;
    step.kind = MenuStep::Kind::Finish;
    const bool won = draw(0, 1) == 1;
    step.target = won ? "win" : "lose";
    // A lost match has 4 to 12 kills, a won one 7 to 15.
    step.kills = draw(4, 12) + (won ? 3 : 0);
    step.deaths = draw(2, 7);
    step.grenades = std::min(step.kills, draw(0, 2));
    // At most a third of the kills: with 10 kills the draw is from 0 to 3.
    const int headShots = draw(0, step.kills / 3);
    step.score = step.kills * data.ScoreReward.ScorePerKill + headShots * data.ScoreReward.ScorePerHeadShot;
    // A won match ends at its goal, a lost one by the clock.
    step.seconds = won ? draw(180, data.MatchDurationSecond) : data.MatchDurationSecond;
    return step;
}

bool DayPlan::PlayMatch(int number, std::string& error) {
    const auto& maps = zr_GameData::Instance()->AllScenes;
    std::vector<int> available;
    for (int i = 0; i < static_cast<int>(maps.size()); ++i)
        if (MapAvailability::IsMapAvailable(i)) available.push_back(i);
    if (available.empty()) {
        error = "no map to play";
        return false;
    }
    // Moves through the available maps by day and match. With three maps, day 1 plays entry 2 in
    // its first match, then entry 0, then entry 1. Odd matches are FFA, even ones TDM.
    const int map = available[static_cast<std::size_t>(_day + number) % available.size()];
    const std::string mode = number % 2 == 1 ? "FFA" : "TDM";
    if (!Tap("Battle", error) || !Tap(Format("Map{0}_{1}", map, mode), error)) return false;
    const MenuStep outcome = DrawOutcome();
    if (!_driver.Do(outcome, error)) return false;
    Clock::Advance(TimeSpan::FromSeconds(outcome.seconds));
    // Read before Continue is tapped, while the results screen is still there; without one the
    // line reports zeros.
    const zr_ResultsScreen* results = zr_ResultsScreen::Instance();
    Line(Format(
        "match {0}: {1} on {2}, {3}, {4} kills ({5} by grenade), {6} deaths, {7} s: +{8} coins, +{9} XP",
        number, mode, maps[static_cast<std::size_t>(map)].RealSceneName, outcome.target, outcome.kills,
        outcome.grenades, outcome.deaths, static_cast<int>(outcome.seconds),
        results ? results->reward().count : 0, results ? results->experience() : 0));
    return Tap("Continue", error) && ClaimPopups(error);
}

bool DayPlan::ClaimTasks(std::string& error) {
    const auto& tasks = DailyTasksHandler::Instance().GetCurrentTasks();
    // The positions are gathered before any claim, so the window is opened only when there is
    // something to take.
    std::vector<int> reached;
    for (int i = 0; i < static_cast<int>(tasks.size()); ++i)
        if (tasks[static_cast<std::size_t>(i)].IsCanEnd() && !tasks[static_cast<std::size_t>(i)].IsFinished)
            reached.push_back(i);
    if (reached.empty()) return true;
    if (!Tap("DailyTasks", error)) return false;
    for (int i : reached) {
        // A copy, so that the line describes the task as it was before the claim changed it. Task
        // positions count from 0 and the window's rows from 1.
        const DailyTaskItem task = DailyTasksHandler::Instance().currentTasks()[static_cast<std::size_t>(i)];
        if (!Tap(Format("DailyTasksWindow/Content/Panel/Task{0}/Get", i + 1), error) || !ClaimPopups(error))
            return false;
        Line(Format("daily task claimed: {0} ({1})", task.GetDescription(), RewardText(task.reward)));
    }
    return Tap("DailyTasksWindow/Content/Panel/Close", error);
}

bool DayPlan::TakeBattlePassRewards(std::string& error) {
    const BattlePassManager& pass = BattlePassManager::Instance();
    // Pairs of level and premium track, in rising level with the common reward first. The boost
    // below relies on that order.
    std::vector<std::pair<int, bool>> due;
    for (int level = 0; level <= pass.LastAvailableIndex; ++level)
        for (bool premium : {false, true})
            if (pass.CanGet(level, premium) && !pass.IsReceived(level, premium))
                due.emplace_back(level, premium);
    // A player with coins to spare speeds the pass up once a day.
    const bool boost = Currency::Balance() >= BoostAbove;
    if (due.empty() && !boost) return true;
    if (!Tap("BattlePass", error)) return false;
    if (boost) {
        if (!Tap("BattlePassWindow/Content/Panel/BuyExp", error)) return false;
        Line(Format("battle pass: {0} XP bought for {1} coins", zr_GameData::Instance()->BattlePassExpForBuy,
                    zr_GameData::Instance()->BattlePassExpPrice));
        // The bought XP may have raised LastAvailableIndex, which is read again here from the live
        // manager. The search resumes after the last level already listed, so no reward is listed
        // twice: if the list ended at level 4 and the pass now reaches 6, levels 5 and 6 are
        // looked at.
        for (int level = static_cast<int>(due.empty() ? 0 : due.back().first + 1);
             level <= pass.LastAvailableIndex; ++level)
            for (bool premium : {false, true})
                if (pass.CanGet(level, premium) && !pass.IsReceived(level, premium))
                    due.emplace_back(level, premium);
    }
    for (auto [level, premium] : due) {
        const std::string path = Format("BattlePassWindow/Content/Panel/List/Rows/Level {0}/{1}/Item", level,
                                        premium ? "Premium" : "Common");
        if (!Tap(path, error) || !ClaimPopups(error)) return false;
    }
    if (!due.empty()) Line(Format("battle pass: {0} rewards taken", due.size()));
    return Tap("BattlePassWindow/Content/Panel/Close", error);
}

bool DayPlan::UpgradeArsenal(std::string& error) {
    InventorySystem& inventory = InventorySystem::Instance();
    // The price of the next tier, or -1 when the item has no weapon data or is at its top tier.
    auto nextPrice = [](const InventoryItem& item) {
        const zr_GunInfo* weapon = item.Data();
        return weapon && item.currentTierNumber < weapon->MaxTierNumber()
                   ? weapon->GetUpgrade(item.currentTierNumber + 1).priceForUpgrade
                   : -1;
    };
    bool open = false;
    for (const GunSlot slot : {GunSlot::Primary, GunSlot::Secondary}) {
        // The primary slot is served first and so has first call on the coins. At most ten
        // upgrades are made per slot, with the item, price and balance read anew each time.
        for (int guard = 0; guard < 10; ++guard) {
            const InventorySystem::ItemPtr item = inventory.GetItemInSlot(slot);
            const int price = item ? nextPrice(*item) : -1;
            if (!item || !item->isHaveItem || !item->isCanUpgrade || price < 0 || Currency::Balance() < price)
                break;
            const int from = item->currentTierNumber;
            // The arsenal is opened at the first upgrade that can be paid for and closed at the
            // end only if it was opened.
            if (!open && !Tap("Arsenal", error)) return false;
            open = true;
            if (!Tap(slot == GunSlot::Primary ? "PrimaryTab" : "SecondaryTab", error) ||
                !Tap(Format("item Weapon_{0}", item->id), error) || !Tap("BuyOrUpgrade", error) ||
                !ClaimPopups(error))
                return false;
            // The taps can succeed without an upgrade, so the tier itself is compared; going on
            // would repeat the same taps.
            if (item->currentTierNumber == from) break;  // the arsenal would not take it
            _lines.push_back(Format("arsenal: weapon {0} upgraded to tier {1} for {2} coins", item->id,
                                    item->currentTierNumber, price));
        }
    }
    return !open || Tap("ArsenalWindow/Content/Panel/Close", error);
}

void DayPlan::DescribeProgression() {
    const BattlePassManager& pass = BattlePassManager::Instance();
    const auto& levels = pass.Levels();
    // Held to the last level. With 10 levels and index 3 reached, the report says level 4/10 and
    // takes the XP from index 4; at index 9 it stays at 9. With no levels it is -1, and 0 is
    // printed.
    const int next = std::min(pass.LastAvailableIndex + 1, static_cast<int>(levels.size()) - 1);
    const int nextExp = next >= 0 ? levels[static_cast<std::size_t>(next)].exp : 0;
    _lines.push_back(
        Format("battle pass: season {0}, {1} days left, level {2}/{3}, {4}/{5} towards the next, {6} XP{7}",
               pass.SeasonNumber(), BattlePassManager::DaysLeft(), pass.LastAvailableIndex + 1, levels.size(),
               static_cast<int>(pass.ExperienceDivisionReminder), nextExp, Experience::Points(),
               PurchaseData::IsBattlePassPremium() ? ", premium" : ""));
    for (const DailyTaskItem& task : DailyTasksHandler::Instance().currentTasks())
        _lines.push_back(Format("daily task: {0}: {1}/{2}{3}", task.GetDescription(), task.Progress,
                                task.maxProgress,
                                task.IsFinished   ? ", claimed"
                                : task.IsCanEnd() ? ", done"
                                                  : ""));
}

}  // namespace zr
