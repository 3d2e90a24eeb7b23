/*
 * Searches one table of name and value pairs in both directions, so the two conversions agree.
 */
#include "game/match/GameMode.h"

#include <array>
#include <utility>

namespace zr {
namespace {

// A new mode needs its pair here and a larger array size; without the pair its name reads
// "Unknown".
constexpr std::array<std::pair<std::string_view, GameMode>, 10> kModes{{
    {"TDM", GameMode::TDM}, {"FFA", GameMode::FFA}, {"CTF", GameMode::CTF}, {"SND", GameMode::SND},
    {"CP", GameMode::CP}, {"GR", GameMode::GR}, {"LSM", GameMode::LSM}, {"ELIM", GameMode::ELIM},
    {"DM", GameMode::DM}, {"MS", GameMode::MS},
}};

}  // namespace

std::string_view GameModeName(GameMode mode) {
    for (auto& [name, value] : kModes)
        if (value == mode) return name;
    return "Unknown";
}

// The match is exact, so "tdm" gives no mode.
std::optional<GameMode> GameModeFromName(std::string_view name) {
    for (auto& [text, value] : kModes)
        if (text == name) return value;
    return std::nullopt;
}

}  // namespace zr
