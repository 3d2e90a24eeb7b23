// The gun under auto-shoot: it fires when asked, and a sniper rifle only once it is aimed.
#include <gtest/gtest.h>

#include "game/config/GameOptions.h"
#include "game/gunplay/gun/AimMovement.h"
#include "game/gunplay/gun/IAutoWeaponFire.h"
#include "tests/game/gunplay/gun/GunFixture.h"

namespace zr {
namespace {

constexpr int kRifle = 8;
constexpr int kSniper = 13;

// Auto-shoot that always wants to shoot, and notes the weapons it is told of.
struct AlwaysFire : Component, IAutoWeaponFire {
    bool Fire() override { return true; }
    void OnChangeWeapon(int gunId) override { drawn = gunId; }
    int drawn = -1;
};

class GunAutoShootTest : public test::GunTest {
protected:
    void SetUp() override {
        GunTest::SetUp();
        GameOptions::SetAutoShoot(true);
        autoShoot = GameObject::Create("AutoShoot")->AddComponent<AlwaysFire>();
    }
    AlwaysFire* autoShoot = nullptr;
};

TEST_F(GunAutoShootTest, ASniperRifleFiresByItselfOnlyOnceAimed) {
    Arm({kSniper, kRifle});
    EXPECT_EQ(autoShoot->drawn, kSniper);
    Run(0.5f);
    EXPECT_EQ(bulletsSpawned, 0) << "from the hip";
    input->PressMouseButton(1);
    ASSERT_TRUE(RunUntil([&] { return Gun().aimMovement()->CurrentState() == AimMovement::State::Aimed; }));
    Tick(2);
    EXPECT_EQ(bulletsSpawned, 1);
    input->ReleaseMouseButton(1);
    zr_Gun& rifle = Draw(1);
    EXPECT_EQ(autoShoot->drawn, kRifle);
    Run(0.5f);
    EXPECT_GT(30 - rifle.bulletsLeft(), 2) << "an automatic fires from the hip";
}

}  // namespace
}  // namespace zr
