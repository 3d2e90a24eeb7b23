/*
 * Looks up the match's mode in the game data to decide how a death is followed up.
 */
#include "game/gunplay/damage/DeathRules.h"

#include "game/match/BattleData.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"

namespace zr {

bool DeathRules::SpawnsAfterRoundFinish() {
    const zr_GameManager* manager = zr_GameManager::Instance();
    const GameMode mode = manager ? manager->GetGameMode() : BattleData::currentGameMode;
    // The first entry for the mode decides, and a mode without an entry gives false.
    for (const GameModesEnabled& entry : zr_GameData::Instance()->gameModes)
        if (entry.gameMode == mode) return entry.onPlayerDie == OnPlayerDie::SpawnAfterRoundFinish;
    return false;
}

}  // namespace zr
