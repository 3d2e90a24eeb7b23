#include "apps/zrsim/MatchFigures.h"

#include <cmath>
#include <cstdio>
#include <fstream>

#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

const char* ModeKey(GameMode mode) {
    return mode == GameMode::FFA ? "ffa" : mode == GameMode::MS ? "ms" : "tdm";
}

const char* EndKey(MatchEndReason reason) {
    switch (reason) {
        case MatchEndReason::Goal:
            return "goal";
        case MatchEndReason::PlayerDeath:
            return "death";
        case MatchEndReason::Time:
            break;
    }
    return "time";
}

}  // namespace

// Keys: mode ("ffa", "tdm", "ms"), map, seed, mission (-1 but in missions), seconds (played),
// kills (everyone's), won, endedBy ("goal", "time", "death"), place, participants,
// playerKills, playerDeaths, spawnKills, takenSpawns, stuck, and lives: [bot (0/1), seconds,
// died (0/1)] for every life, ended or not.
nlohmann::json MatchFigures::Match(const MatchRun::Result& result, int map, unsigned seed, int mission) {
    int kills = 0, playerKills = 0, playerDeaths = 0;
    for (const MatchRun::Row& row : result.scoreboard) {
        kills += row.kills;
        if (row.isPlayer) {
            playerKills = row.kills;
            playerDeaths = row.deaths;
        }
    }
    nlohmann::json lives = nlohmann::json::array();
    for (const MatchWatch::Life& life : result.lives)
        lives.push_back({life.bot ? 1 : 0, std::round(life.seconds() * 100) / 100, life.died ? 1 : 0});
    return {{"mode", ModeKey(result.end.mode)},
            {"map", map},
            {"seed", seed},
            {"mission", result.end.mode == GameMode::MS ? mission : -1},
            {"seconds", result.end.playedSeconds},
            {"kills", kills},
            {"won", result.end.localPlayerWon},
            {"endedBy", EndKey(result.end.reason)},
            {"place", MatchScoreboard::PlayerPlace(result.scoreboard)},
            {"participants", result.scoreboard.size()},
            {"playerKills", playerKills},
            {"playerDeaths", playerDeaths},
            {"spawnKills", result.spawnKills},
            {"takenSpawns", result.takenSpawns},
            {"stuck", result.stuck},
            {"lives", lives}};
}

// Keys: weapon (id), name, distance (m), part ("chest", "head", "walk", or "blast"), armour,
// shots, hits, killedAfter (hits, -1 when it did not fall), seconds (from the first shot to the
// one that felled it at the weapon's rate of fire; -1 when it did not fall).
nlohmann::json MatchFigures::DuelCase(const DuelPilot::Result& r) {
    const zr_GunInfo& info = WeaponData::Instance().GetWeapon(r.c.weapon);
    const char* part = r.blastDistance >= 0 ? "blast" : r.c.walking ? "walk" : r.c.head ? "head" : "chest";
    const bool fell = r.killedAfter > 0 && r.shots > 0;
    return {{"weapon", r.c.weapon},
            {"name", info.DisplayName.empty() ? info.Name : info.DisplayName},
            {"distance", r.c.distance},
            {"part", part},
            {"armour", r.c.armour},
            {"shots", r.shots},
            {"hits", r.hits.size()},
            {"killedAfter", r.killedAfter},
            {"seconds", fell ? static_cast<double>(r.shots - 1) * info.FireRate : -1.0}};
}

bool MatchFigures::Write(const std::filesystem::path& file, const nlohmann::json& records) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << records.dump() << '\n';
    out.close();
    if (out) return true;
    std::fprintf(stderr, "zrsim: the figures could not be written to %s\n", file.c_str());
    return false;
}

}  // namespace zr
