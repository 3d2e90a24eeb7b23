// A finished match as the results screen and zrsim read it: how it ended, whether the local
// player's side won, the final text the mode showed, and the player's figures.
#pragma once

#include <string>

#include "game/match/GameMode.h"

namespace zr {

// A mission also ends at the player's death.
enum class MatchEndReason { Goal = 0, Time = 1, PlayerDeath = 2 };

struct MatchEndData {
    GameMode mode = GameMode::FFA;
    MatchEndReason reason = MatchEndReason::Time;
    bool localPlayerWon = false;
    std::string finalText;     // the winner as the mode names it
    double playedSeconds = 0;  // game seconds since play started
    int kills = 0;             // the local player's
    int deaths = 0;
    int score = 0;
};

}  // namespace zr
