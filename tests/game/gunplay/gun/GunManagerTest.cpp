// The player's guns: made from the inventory's battle slots and the launcher, one drawn at a
// time, switched by the wheel, the number keys and Q.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/input/KeyCode.h"
#include "game/profile/InventorySystem.h"
#include "tests/game/gunplay/gun/GunFixture.h"

namespace zr {
namespace {

class GunManagerTest : public test::GunTest {};

TEST_F(GunManagerTest, AFirstMatchArmsTheStartWeaponsOfTheSlotsAndTheLauncher) {
    InventorySystem& inventory = InventorySystem::Instance();
    ASSERT_TRUE(inventory.IsHaveMGLItems()) << "a new player has launcher rounds";
    // Collected in slot order with empty slots skipped. The launcher is appended last, which is
    // why pop_back further down removes exactly it.
    std::vector<int> expected;
    for (const auto& item : inventory.WeaponsForBattle)
        if (item) expected.push_back(item->id);
    ASSERT_EQ(expected.size(), 2u);
    expected.push_back(zr_GunManager::kLauncherId);
    EXPECT_EQ(zr_GunManager::LoadoutFromInventory(), expected);
    // Two are spent because the launcher leaves the loadout only when no round remains.
    inventory.SpendMGL();
    inventory.SpendMGL();
    expected.pop_back();
    EXPECT_EQ(zr_GunManager::LoadoutFromInventory(), expected) << "no rounds, no launcher";
}

TEST_F(GunManagerTest, SwitchingPutsTheGunAwayFirstAndWrapsAround) {
    // The keys and the wheel work on positions, not on catalogue ids: index 0 is weapon 0, index 1
    // is weapon 8 and index 2 is weapon 3.
    Arm({0, 8, 3});
    EXPECT_EQ(guns->CurrentIndex(), 0);
    std::vector<int> drawn;
    // Subscribed after Arm, so the first draw is not in the list and only the three switches are.
    auto changed = guns->WeaponChanged.Scoped([&](int index) { drawn.push_back(index); });
    const float putAway = Gun().DisableWeapon(false);
    EXPECT_GT(putAway, 0);
    // One step down from the first gun wraps to the last of the three, index 2.
    input->Scroll({0, -1});
    ASSERT_TRUE(RunUntil([&] { return !guns->isSwitching() && guns->CurrentIndex() == 2; }));
    input->TapKey(KeyCode::Alpha2);
    ASSERT_TRUE(RunUntil([&] { return !guns->isSwitching() && guns->CurrentIndex() == 1; }));
    // Index 2 is the gun held before the number key was pressed.
    input->TapKey(KeyCode::Q);
    ASSERT_TRUE(RunUntil([&] { return !guns->isSwitching() && guns->CurrentIndex() == 2; }));
    EXPECT_EQ(drawn, (std::vector<int>{2, 1, 2}));
    // Checked for each gun, so a gun left active after being put away is caught as well as a drawn
    // one that stays hidden.
    for (std::size_t i = 0; i < guns->Guns().size(); ++i)
        EXPECT_EQ(guns->Guns()[i]->gameObject().activeSelf(), static_cast<int>(i) == guns->CurrentIndex());
}

TEST_F(GunManagerTest, AWeaponIdOutsideTheCatalogueIsLeftOutWithAWarning) {
    LogCapture log;
    // The bad id takes no position: weapon 8 becomes the only gun, and Arm can still wait for it
    // to be ready.
    Arm({99, 8});
    EXPECT_EQ(guns->Guns().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No weapon with id 99"));
}

TEST_F(GunManagerTest, AGunOutsideAPlayersRigSaysItHasNoBob) {
    LogCapture log;
    GameObject* holder = GameObject::Create("Holder");
    auto* manager = holder->AddComponent<zr_GunManager>();
    // Set after the component is added but before the first tick, so this also relies on the
    // manager not having read its loadout on being added.
    zr_GunManager::SetNextLoadout({0});
    Tick(2);
    ASSERT_EQ(manager->Guns().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "BOB NULL!!! Holder"));
    EXPECT_TRUE(manager->isReady()) << "and works without it";
}

}  // namespace
}  // namespace zr
