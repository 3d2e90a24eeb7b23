// A firing range built in code for the gun's tests: a floor, a wall 15 m ahead tagged as
// concrete, the kit's pool with bullets and effects, the weapon labels, and the real player
// template armed with the weapons a test asks for. Input goes through a scripted driver, as a
// person's would.
#pragma once

#include <memory>
#include <vector>

#include "engine/input/ScriptedInput.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "tests/support/TestEngine.h"

namespace zr {

class Label;

namespace test {

class GunTest : public EngineTest {
protected:
    void SetUp() override;
    // Spawns the player with these weapons (catalogue ids) and waits for the first to be drawn.
    void Arm(const std::vector<int>& ids);
    // Draws the gun at `index` and waits until it can fire.
    zr_Gun& Draw(int index);
    zr_Gun& Gun() { return *guns->CurrentGun(); }
    // Frames until `done` holds (at most `seconds`); false when it never did.
    template <class F>
    bool RunUntil(F done, float seconds = 10, float dt = 1.0f / 60) {
        for (int i = 0; i < static_cast<int>(seconds / dt) && !done(); ++i) Tick(1, dt);
        return done();
    }
    // Presses and releases the left button: seen pressed in the next frame.
    void Click() { input->PressMouseButton(0).ReleaseMouseButton(0); }

    std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
    GameObject* player = nullptr;
    zr_GunManager* guns = nullptr;
    Label* magazine = nullptr;
    Label* reserve = nullptr;
    int bulletsSpawned = 0;
};

}  // namespace test
}  // namespace zr
