// Test fixture: a small match scene built in code for bot tests: a 40 × 40 m floor with a wall
// across its middle (x in [-5, 5] at z = 0, 3 m high), its navigation mesh, ten common spawn
// points round the edge and three per team at z = ∓15, the kit's bullet pool, the match clock,
// the game manager and the rules of the mode. The game's own data (bot templates, tiers,
// behaviour sets) is used as shipped unless a test replaces it.
#pragma once

#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/bots/BotTier.h"
#include "game/bots/BotsManager.h"
#include "game/match/GameMode.h"
#include "game/match/IGameModeLogic.h"
#include "tests/support/TestEngine.h"

namespace zr {
class BotBehaviourSet;
class GameObject;
class MatchTimer;
class zr_GameData;
class zr_GameManager;
}  // namespace zr

namespace zr::test {

// A bots manager that makes no bots of its own: tests spawn the bots they need.
class StubBotsManager : public BotsManager {
public:
    explicit StubBotsManager(zr_GameManager& gameManager) : BotsManager(gameManager, 0) {}
    using BotsManager::NewMember;

protected:
    void LoadInitData() override {}
    std::string GetTemplate(bool isPlayerAlly) const override {
        return isPlayerAlly ? "Characters/Bot_Ally" : "Characters/Bot_Enemy";
    }
};

class BotArena : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Options {
        bool withPlayer = false;  // a stand-in body for the local player at its spawn point
        bool withRules = true;    // the mode's rules (free-for-all or team match) register
        bool stubBots = false;    // the match gets a StubBotsManager (`stub`) instead of the game's
    };
    // Builds the scene for `mode` and runs its first frame (the game manager starts, the rules
    // register and the bots manager is made).
    zr_GameManager* Build(GameMode mode, Options options);
    zr_GameManager* Build(GameMode mode) { return Build(mode, Options{}); }

    // Registers rules that score nothing, which makes the bots manager of the match.
    BotsManager* RegisterNoRules();
    // A bot of `team` standing at `position` facing `yaw` degrees (0 is +z), with `set` (an empty
    // set when null) and `tier` (the shipped tier 0 assault rifle when not given).
    BotController* SpawnBot(const glm::vec3& position, float yaw, Team team, bool isPlayerAlly,
                            std::shared_ptr<BotBehaviourSet> set = nullptr, const BotTier* tier = nullptr);
    // A plain participant (no bot behind it) at `position`, added to the room members.
    std::shared_ptr<RoomMember> AddMember(const glm::vec3& position, Team team, bool isBot = true);

    // Wall and floor of the arena, for sight tests.
    static constexpr float kWallHalfWidth = 5.0f;

    std::shared_ptr<zr_GameData> data;  // installed as the game data; edit before Build
    zr_GameManager* manager = nullptr;
    MatchTimer* timer = nullptr;
    std::vector<GameObject*> commonPoints, teamOnePoints, teamTwoPoints;

    StubBotsManager* stub = nullptr;

private:
    struct NoRules : IGameModeLogic {
        void SetPoint(int, Team) override {}
    };
    NoRules _noRules;
    int _memberIds = 500;
    GameObject* Point(const char* name, GameObject* parent, const glm::vec3& position, float yaw);
};

}  // namespace zr::test
