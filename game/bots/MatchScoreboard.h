// Everyone's standing in the match now: the local player (the room's kills, deaths and score)
// and every bot that took part (its statistics), best score first, more kills first on equal
// scores, the player after bots it ties with. What the results screen lists and zrsim prints.
#pragma once

#include <string>
#include <vector>

#include "game/match/Team.h"

namespace zr {

class MatchScoreboard {
public:
    struct Row {
        std::string name;
        Team team = Team::None;
        int kills = 0, deaths = 0, score = 0;
        bool isPlayer = false;
    };

    // The rows of the current match (empty without one).
    static std::vector<Row> Read();
    // The player's place (1 and up), or 0 when the player has no row.
    static int PlayerPlace(const std::vector<Row>& rows);
    // Best first, as Read orders them (stable: rows that tie keep their order).
    static void Sort(std::vector<Row>& rows);
};

}  // namespace zr
