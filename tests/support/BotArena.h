// Test fixture: a small match scene built in code for bot tests: a 40 × 40 m floor with a wall
// across its middle (x in [-5, 5] at z = 0, 3 m high), its navigation mesh, ten common spawn
// points round the edge and three per team at z = ∓15, the kit's bullet pool, the match clock,
// the game manager and the rules of the mode. The game's own data (bot templates, tiers,
// behaviour sets) is used as shipped unless a test replaces it.
#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Handle.h"
#include "game/match/GameMode.h"
#include "tests/support/TestEngine.h"

namespace zr {
class GameObject;
class MatchTimer;
class zr_GameData;
class zr_GameManager;
}  // namespace zr

namespace zr::test {

class BotArena : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Options {
        bool withPlayer = false;  // a stand-in body for the local player at its spawn point
        bool withRules = true;    // the mode's rules (free-for-all or team match) register
    };
    // Builds the scene for `mode` and runs its first frame (the game manager starts, the rules
    // register and the bots manager is made).
    zr_GameManager* Build(GameMode mode, Options options);
    zr_GameManager* Build(GameMode mode) { return Build(mode, Options{}); }

    // Wall and floor of the arena, for sight tests.
    static constexpr float kWallHalfWidth = 5.0f;

    std::shared_ptr<zr_GameData> data;  // installed as the game data; edit before Build
    zr_GameManager* manager = nullptr;
    MatchTimer* timer = nullptr;
    std::vector<GameObject*> commonPoints, teamOnePoints, teamTwoPoints;

private:
    GameObject* Point(const char* name, GameObject* parent, const glm::vec3& position, float yaw);
};

}  // namespace zr::test
