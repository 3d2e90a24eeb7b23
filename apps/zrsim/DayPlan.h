// One day of a player's life in the menus, through the taps a player makes: the daily reward,
// the premium pass and last season's offer when asked for, a few matches (their outcomes drawn
// from the seed), then every battle-pass reward within reach and every finished daily task, and
// last, like a player with parts and coins to spend, every upgrade of the weapons in the battle
// slots they pay for.
// Afterwards it tells what the day brought and where the progression stands.
#pragma once

#include <random>
#include <string>
#include <vector>

namespace zr {

class MenuDriver;
struct MenuStep;

class DayPlan {
public:
    struct Settings {
        int matches = 4;
        bool premium = false;  // buy the premium track and last season's offers
        unsigned seed = 1;
    };

    DayPlan(MenuDriver& driver, int day, Settings settings);

    // False, with `error` saying which step could not be done.
    bool Play(std::string& error);
    // The day's report: what happened, then the battle pass, the daily tasks and the reward.
    const std::vector<std::string>& lines() const { return _lines; }

private:
    // Adds a line to the report, marked when a save failed since the last one.
    void Line(std::string text);
    bool Tap(const std::string& path, std::string& error);
    bool ClaimPopups(std::string& error);
    bool ClaimDailyReward(std::string& error);
    bool BuyOffers(std::string& error);
    bool PlayMatch(int number, std::string& error);
    bool ClaimTasks(std::string& error);
    bool TakeBattlePassRewards(std::string& error);
    bool UpgradeArsenal(std::string& error);
    MenuStep DrawOutcome();
    void DescribeProgression();

    MenuDriver& _driver;
    int _day;
    Settings _settings;
    std::mt19937 _random;
    std::vector<std::string> _lines;
    int _failedSaves = 0;
};

}  // namespace zr
