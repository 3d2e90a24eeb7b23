// The figures of zrsim's matches and duels as JSON, for the balance report: with --figures FILE
// a run writes them there, one record per match (or one per duel case), as the report reads
// them back. Keys are listed in MatchFigures.cpp.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "apps/zrsim/DuelPilot.h"
#include "apps/zrsim/MatchRun.h"

namespace zr {

class MatchFigures {
public:
    // One match: mode, map, seed, length, kills, the player's place and result, every life.
    static nlohmann::json Match(const MatchRun::Result& result, int map, unsigned seed, int mission);
    // One duel case: weapon, distance, part, armour, shots and hits until the dummy fell, the
    // seconds that took at the weapon's rate of fire.
    static nlohmann::json DuelCase(const DuelPilot::Result& result);

    // Writes `records` as a JSON array; false (with a message on standard error) when it cannot.
    static bool Write(const std::filesystem::path& file, const nlohmann::json& records);
};

}  // namespace zr
