// The sides of a match. Free-for-all players are on no team; All stands for everyone.
#pragma once

#include <string_view>

namespace zr {

enum class Team { None = 0, Team1 = 1, Team2 = 2, All = 3 };

// "None", "Team1", "Team2", "All"; "Unknown" for a number outside the list.
std::string_view TeamName(Team team);

}  // namespace zr
