// The match modes of the kit's list. Only FFA, TDM and MS have rules of their own in this game;
// every other mode plays like a team match.
#pragma once

#include <optional>
#include <string_view>

namespace zr {

enum class GameMode { TDM = 0, FFA = 1, CTF = 2, SND = 3, CP = 4, GR = 5, LSM = 6, ELIM = 7, DM = 8, MS = 9 };

// "TDM", "FFA", ... ; "Unknown" for a number outside the list.
std::string_view GameModeName(GameMode mode);
std::optional<GameMode> GameModeFromName(std::string_view name);

}  // namespace zr
