// The first-person weapon of every catalogue entry, as the match, the arsenal and the main menu
// make it: it loads cleanly, carries its gun, hands and animator, and the kinds of gun differ
// the way a player should feel.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/GameTypes.h"
#include "game/gunplay/gun/zr_Gun.h"
#include "game/weapons/WeaponData.h"
#include "kit/weapons/WeaponAnimation.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class WeaponPrefabsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
    }
    static std::string Path(int id) { return WeaponData::GetGunPath(id); }
};

TEST_F(WeaponPrefabsTest, EveryWeaponOfTheCatalogueHasAModelWithItsGunHandsAndAnimator) {
    const int count = WeaponData::Instance().WeaponCount();
    // The catalogue size is fixed here on purpose of the loop's reach: ids run from 0 to 19, and a
    // change in the number of weapons has to change this line too.
    ASSERT_EQ(count, 20);
    for (int id = 0; id < count; ++id) {
        // Adds the weapon's path to each failure in this pass, since the assertions themselves do
        // not say which id they were checking.
        SCOPED_TRACE(Path(id));
        // A fresh capture for each weapon, so an error counts against the one being loaded and not
        // against those after it.
        LogCapture log;
        GameObject* weapon = Resources::Instantiate(Path(id));
        // The fatal checks guard pointers used further down, and a failure there ends the whole
        // test, leaving the later weapons unchecked. The EXPECT checks let the loop go on.
        ASSERT_NE(weapon, nullptr);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0) << log.Dump();
        auto* gun = weapon->GetComponent<zr_Gun>();
        ASSERT_NE(gun, nullptr);
        EXPECT_EQ(gun->GunID, id);
        EXPECT_FALSE(gun->enabled()) << "a gun waits for its manager before it reads input";
        // Has to come before GetChild(0), which needs a first child to return.
        ASSERT_GT(weapon->transform().childCount(), 0);
        GameObject& model = weapon->transform().GetChild(0)->gameObject();
        EXPECT_NE(model.transform().Find("hands"), nullptr) << "the menus hide the first child's hands";
        auto* animator = model.GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(animator->controller(), nullptr);
        auto* animation = weapon->GetComponent<WeaponAnimation>();
        ASSERT_NE(animation, nullptr);
        // A length above zero shows that the state exists and has a clip to play, which a mere
        // look at the animator would not.
        EXPECT_GT(animation->StateLength("Draw"), 0);
        EXPECT_GT(animation->StateLength("Fire"), 0);
        EXPECT_NE(gun->muzzlePoint.Get(), nullptr);
        EXPECT_NE(gun->spreadPresent, nullptr);
        const GunType type = WeaponData::Instance().GetType(id);
        // These two kinds send out a projectile named by this field, so it may not be empty. For
        // the other kinds it is not checked.
        if (type == GunType::Grenade || type == GunType::Launcher) {
            EXPECT_FALSE(gun->grenade.empty());
        }
        if (type == GunType::Launcher) {
            EXPECT_NE(gun->WeaponBindingComponent.Get(), nullptr) << "launchers fire through their binding";
        }
        if (gun->reloadPer == ReloadPer::Bullet) {
            EXPECT_GT(animation->StateLength("Insert"), 0) << "a bullet-by-bullet reload inserts each bullet";
        }
    }
}

TEST_F(WeaponPrefabsTest, EverySoundAWeaponNamesIsInTheClipTable) {
    auto table = Resources::LoadJson("Audio/Clips");
    // A missing table skips the test instead of failing it, so a checkout without that asset still
    // passes the rest.
    if (!table) GTEST_SKIP() << "the clip table is not in the assets yet";
    std::set<std::string> clips;
    for (const auto& clip : (*table)["clips"]) clips.insert(clip.value("name", ""));
    for (int id = 0; id < WeaponData::Instance().WeaponCount(); ++id) {
        // The template is read as plain JSON and not instantiated, so the names are checked as
        // they are written in the data.
        auto prefab = Resources::LoadJson(Path(id));
        ASSERT_NE(prefab, nullptr);
        for (const auto& component : (*prefab)["components"])
            for (const char* field : {"FireSound", "TakeSound", "DryFireSound", "ReloadSound", "ReloadSound2",
                                      "ReloadSound3", "Reload_1", "Reload_2", "Reload_3"}) {
                // Most kinds of component have none of these fields. One that is absent names no
                // sound and is passed over, while one that is present must be in the table.
                if (component.contains(field)) {
                    EXPECT_TRUE(clips.count(component[field].get<std::string>())) << Path(id) << " " << field;
                }
            }
    }
}

// The kinds of gun a player tells apart: cadence, spread and kick of the shipped weapons.
TEST_F(WeaponPrefabsTest, PistolSmgRifleShotgunSniperAndLauncherFeelDifferent) {
    struct Feel {
        float interval, hipSpread, aimedSpread, kick;
    };
    // Combines the catalogue's interval with the spread and recoil of a newly made weapon, so a
    // change in either source can move the order checked below.
    auto feel = [&](int id) {
        GameObject* weapon = Resources::Instantiate(Path(id));
        auto* gun = weapon->GetComponent<zr_Gun>();
        const auto& info = WeaponData::Instance().GetWeapon(id);
        const glm::vec2 range = gun->spreadPresent->spreadMinMax;
        // Spread is sideways speed against the bullet's speed: the angle is what the eye sees.
        const float hip = range.y * range.x / gun->bulletSpeed;
        // The multiplier comes in twice because aiming scales both ends of the range and the hip
        // value is their product. A multiplier of 0.5, for example, would leave a quarter of the
        // spread.
        const float aimed = hip * gun->spreadPresent->spreadAimMultiplier * gun->spreadPresent->spreadAimMultiplier;
        return Feel{info.FireRate, hip, aimed, gun->RecoilAmount};
    };
    // One weapon stands for each kind, picked by its catalogue id. Renumbering the catalogue would
    // compare different weapons without any error here.
    const Feel pistol = feel(0), smg = feel(4), rifle = feel(8), shotgun = feel(3), sniper = feel(6), launcher = feel(17);
    // The five comparisons form one strict chain from the fastest weapon to the slowest, so two
    // kinds with equal intervals fail as well.
    EXPECT_LT(smg.interval, rifle.interval);
    EXPECT_LT(rifle.interval, pistol.interval);
    EXPECT_LT(pistol.interval, shotgun.interval);
    EXPECT_LT(shotgun.interval, sniper.interval);
    EXPECT_LT(sniper.interval, launcher.interval);
    EXPECT_GT(shotgun.hipSpread, 2 * smg.hipSpread) << "a shotgun's pellets fan out";
    EXPECT_GT(smg.hipSpread, rifle.hipSpread);
    // The tenfold gap applies only when both are aimed. From the hip the order turns round, and
    // the next check holds the sniper to a wider spread than the rifle.
    EXPECT_LT(sniper.aimedSpread, rifle.aimedSpread / 10) << "a scoped sniper is pin-point";
    EXPECT_GT(sniper.hipSpread, rifle.hipSpread) << "a sniper from the hip is not";
    EXPECT_LT(smg.kick, rifle.kick);
    EXPECT_LT(rifle.kick, pistol.kick);
    EXPECT_LT(pistol.kick, shotgun.kick);
    EXPECT_LT(shotgun.kick, sniper.kick);
    // The launcher is placed only above the shotgun. Its kick may be smaller or larger than the
    // sniper's.
    EXPECT_GT(launcher.kick, shotgun.kick);
}

}  // namespace
}  // namespace zr
