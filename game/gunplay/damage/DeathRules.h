// What the match's mode says about a player's death: whether the player waits for the next
// round instead of coming back after the respawn time.
#pragma once

namespace zr {

struct DeathRules {
    // The game data's entry for the match's mode says SpawnAfterRoundFinish.
    static bool SpawnsAfterRoundFinish();
};

}  // namespace zr
