/*
 * Gives each side's name as text, with a fallback for numbers cast from outside the enum.
 */
#include "game/match/Team.h"

namespace zr {

std::string_view TeamName(Team team) {
    switch (team) {
        case Team::None: return "None";
        case Team::Team1: return "Team1";
        case Team::Team2: return "Team2";
        case Team::All: return "All";
    }
    return "Unknown";
}

}  // namespace zr
