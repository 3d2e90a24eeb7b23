// The weapon model's move to the aim pose and back, and the sight a sniper rifle keeps small.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/AimMovement.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "game/gunplay/sight/SightController.h"
#include "kit/room/RoomMenu.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using State = AimMovement::State;

// Moves a weapon model between its resting pose and the gun's aim pose by calling
// AimMovement::Step after every tick, and records each state it passes through. TestGun opens the
// aiming flag, so that a test can aim without any input. The movement reads the flag and
// isReloading from the gun, so a test changes the gun and then steps. The sniper test instead runs
// a whole zr_GunManager with a sight and lets the engine do the stepping.
struct TestGun : zr_Gun {
    void Aim(bool aiming) { _isAiming = aiming; }
};

class AimMovementTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        gun = GameObject::Create("Gun")->AddComponent<TestGun>();
        model = GameObject::Create("Model", &gun->transform());
        // The resting pose must be set before AimMovement is built. It is never handed over
        // separately, yet the model has to come back to exactly this place.
        model->transform().SetLocalPosition({0.2f, -0.2f, 0.4f});
        gun->AimPosition = {0, -0.1f, 0.3f};
        gun->AimSmooth = 6;
        movement = std::make_unique<AimMovement>(*model, *gun);
        changes = movement->StateChanged.Scoped([this](State s) { states.push_back(s); });
    }
    // Steps until the state is `state` or `frames` frames have passed.
    int StepUntil(State state, int frames = 600) {
        // Returns the number of frames used. A result below the limit proves that the state was
        // reached, while the limit keeps a movement that gets stuck from hanging the test.
        int n = 0;
        while (movement->CurrentState() != state && n < frames) {
            Tick();
            movement->Step();
            ++n;
        }
        return n;
    }
    float Gap(const glm::vec3& to) const { return glm::distance(model->transform().localPosition(), to); }
    TestGun* gun = nullptr;
    GameObject* model = nullptr;
    std::unique_ptr<AimMovement> movement;
    std::vector<State> states;
    // Members are destroyed in reverse order, so the subscription ends before the list it writes
    // to and the movement it listens to.
    Subscription changes;
};

TEST_F(AimMovementTest, ItIsAimedOnlyWithinATenThousandthOfTheAimPositionAndGoesBackTheSameWay) {
    for (bool smooth : {true, false}) {
        gun->useSmooth = smooth;
        // One movement object serves both passes, so the record is emptied to let the exact
        // sequence of four states be compared each time.
        states.clear();
        gun->Aim(true);
        StepUntil(State::DefaultToAimed);
        while (movement->CurrentState() == State::DefaultToAimed) {
            // Measured before the step, because the change to Aimed is decided on the distance the
            // model already had. Measuring afterwards would not show a change that came one step
            // too early.
            const float before = Gap(gun->AimPosition);
            Tick();
            movement->Step();
            if (movement->CurrentState() == State::Aimed) {
                EXPECT_LE(before, AimMovement::kArrived) << "aimed only once within 0.0001";
            }
        }
        EXPECT_EQ(movement->CurrentState(), State::Aimed);
        gun->Aim(false);
        EXPECT_LT(StepUntil(State::Default), 600);
        EXPECT_LE(Gap({0.2f, -0.2f, 0.4f}), AimMovement::kArrived);
        EXPECT_EQ(states, (std::vector<State>{State::DefaultToAimed, State::Aimed, State::AimedToDefault,
                                              State::Default}))
            << (smooth ? "smooth" : "steady");
    }
}

TEST_F(AimMovementTest, AReloadDuringTheMoveSendsTheModelBack) {
    gun->Aim(true);
    StepUntil(State::DefaultToAimed);
    Tick();
    movement->Step();
    // The gun is still told to aim, so only the reload can turn the model back, and it does so in
    // the middle of the move without passing through Aimed.
    gun->isReloading = true;
    Tick();
    movement->Step();
    EXPECT_EQ(movement->CurrentState(), State::AimedToDefault);
    gun->Aim(false);
    StepUntil(State::Default);
    EXPECT_EQ(movement->CurrentState(), State::Default);
}

using SniperSightTest = test::EngineTest;

TEST_F(SniperSightTest, ASniperRifleKeepsTheSightInAimModeAimingOrNot) {
    RegisterGameTypes();
    RoomMenu::SetCursorLocked(true);
    Prefab("Sight", std::make_shared<nlohmann::json>(nlohmann::json{
                        {"name", "Sight"},
                        {"components", {{{"type", "RectTransform"}}, {{"type", "SightController"}}}}}))
        .Instantiate();
    // The loadout is for the next manager to be created, so it must be set before the component is
    // added. Weapon 6 is the sniper rifle in slot 0, and weapon 8 takes slot 1.
    zr_GunManager::SetNextLoadout({6, 8});
    GameObject* holder = GameObject::Create("Holder");
    auto* manager = holder->AddComponent<zr_GunManager>();
    Run(1.5f);
    ASSERT_EQ(manager->CurrentGun()->Info->Type, GunType::Sniper);
    EXPECT_FALSE(manager->CurrentGun()->isAiming());
    // The gun is not aiming, yet the sight is in aim mode, so the weapon type alone causes it.
    // Changing to slot 1 must take the sight out of that mode again.
    EXPECT_TRUE(SightController::Instance()->isAim());
    manager->ChangeCurrentWeaponTo(1);
    Run(1.5f);
    EXPECT_FALSE(SightController::Instance()->isAim()) << "a rifle from the hip";
}

}  // namespace
}  // namespace zr
