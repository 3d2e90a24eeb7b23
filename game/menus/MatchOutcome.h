// The finished match as the results screen reads it. The match flow fills it in when its match
// ends and hands it to zr_ResultsScreen::Open; tests and zrsim make one by hand.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/bots/MatchScoreboard.h"
#include "game/match/BattleData.h"

namespace zr {

struct MatchOutcome {
    int kills = 0;
    int deaths = 0;
    int score = 0;             // the local player's match score (kills, head-shots, ...)
    double playedSeconds = 0;  // since the match started
    BattleData::MatchResult result = BattleData::MatchResult::Lose;  // for the local player
    std::string playerName;
    // Everyone's kills, deaths and score, best first, the player's row marked; may be empty.
    std::vector<MatchScoreboard::Row> scoreboard;
    // The kit's own coin counter, credited with the match's coins for the player's name; may be empty.
    std::function<void(const std::string& playerName, int coins)> addVirtualCoins;
};

}  // namespace zr
