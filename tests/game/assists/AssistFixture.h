// A small arena for the aim assists: the player's eyes at (0, 1.6, 0) looking along +z on a
// 1280 × 720 screen, the player's gun manager, and bots made in code with the zones, hit boxes
// and room members the assists read.
#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "game/bots/BotController.h"
#include "game/match/RoomMembersController.h"
#include "game/match/zr_GameData.h"
#include "tests/support/TestEngine.h"

namespace zr {

class Camera;
class zr_GunManager;

namespace test {

class AssistFixture : public EngineTest {
protected:
    static constexpr int kPlayerId = 1001;

    void SetUp() override;
    // The player's rig with a gun manager drawing `weaponId`, ready once a frame or two ran.
    void MakePlayer(int weaponId);
    // A bot standing at `feet`, alive, an enemy unless `ally`, set up as its template would be.
    BotController& MakeBot(int id, const glm::vec3& feet, bool ally = false);
    void MoveBot(BotController& bot, const glm::vec3& feet);
    // Turns the eyes to look at a point.
    void LookAt(const glm::vec3& point);

    std::shared_ptr<zr_GameData> data = std::make_shared<zr_GameData>();
    std::unique_ptr<RoomMembersController> members;
    GameObject* player = nullptr;
    Camera* camera = nullptr;
    zr_GunManager* guns = nullptr;
};

}  // namespace test
}  // namespace zr
