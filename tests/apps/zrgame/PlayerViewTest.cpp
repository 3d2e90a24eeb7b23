// The player's view in a match: the weapon camera draws the rig the player's camera carries and
// the player's camera the rest; and who has the mouse as the match, its menus and the window's
// focus come and go.
#include <gtest/gtest.h>

#include "apps/zrgame/input/PointerCapture.h"
#include "apps/zrgame/render/RigFilter.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class RigFilterTest : public test::EngineTest {};

TEST_F(RigFilterTest, TheWeaponCameraDrawsTheRigThePlayerCameraCarriesAndThePlayerCameraTheWorld) {
    GameObject* eyes = GameObject::Create("PlayerCamera");
    Camera* player = eyes->AddComponent<Camera>();
    GameObject* overlay = GameObject::Create("WeaponCamera", &eyes->transform());
    Camera* weapon = overlay->AddComponent<Camera>();
    weapon->SetDepth(1);
    // The barrel hangs two levels below the player camera's object, through the gun, so a filter
    // that looked only at the direct parent would miss it.
    const Transform& gun =
        GameObject::Create("Barrel", &GameObject::Create("Gun", &eyes->transform())->transform())
            ->transform();
    const Transform& wall = GameObject::Create("Wall")->transform();
    // This camera has no parent and carries nothing, so neither half of the split applies to it
    // and it is expected to admit both the gun and the wall.
    GameObject* elsewhere = GameObject::Create("MapCamera");
    Camera* lone = elsewhere->AddComponent<Camera>();
    lone->SetDepth(2);

    struct Case {
        const Camera* camera;
        bool gun, wall;
    };
    for (const Case& c : {Case{player, false, true}, Case{weapon, true, false}, Case{lone, true, true}}) {
        const RigFilter filter = RigFilter::Of(*c.camera);
        EXPECT_EQ(filter.Admits(gun), c.gun) << c.camera->gameObject().name();
        EXPECT_EQ(filter.Admits(wall), c.wall) << c.camera->gameObject().name();
    }

    // The filter is built again after the overlay goes inactive, so the split has to depend on an
    // active weapon camera and not merely on one being present.
    overlay->SetActive(false);
    EXPECT_TRUE(RigFilter::Of(*player).Admits(gun))
        << "without its weapon camera the player's camera draws the gun";
}

using Situation = PointerCapture::Situation;

TEST(PointerCapture, TheFirstClickInAMatchTakesTheMouseAndTheGamePlaysUntilItIsGivenBack) {
    const Situation match{.inMatch = true};
    PointerCapture pointer;
    // Being in a match is not enough to play with a mouse: Playing stays false until a press has
    // taken it.
    EXPECT_FALSE(pointer.Playing(match)) << "before the first click the gun does not fire";
    // TakeOnPress answers true just for the press that takes the mouse. The next press finds it
    // held and gets false, which leaves that press to the game.
    EXPECT_TRUE(pointer.TakeOnPress(match));
    EXPECT_TRUE(pointer.Playing(match));
    EXPECT_FALSE(pointer.TakeOnPress(match)) << "later presses are the game's";

    struct Case {
        const char* what;
        Situation now;
    };
    // Members left out of a designated initializer keep their defaults, so each case differs from
    // the plain match in one respect.
    for (const Case& c : {Case{"focus lost", {.inMatch = true, .focused = false}},
                          Case{"the results over the match", {.inMatch = true, .menuOver = true}},
                          Case{"back in the menu", {.inMatch = false}}}) {
        // Each case takes the mouse afresh. Update then answers true on the change from held to
        // released and false when repeated, so a caller can free the cursor on that one signal.
        PointerCapture held;
        ASSERT_TRUE(held.TakeOnPress(match));
        EXPECT_TRUE(held.Update(c.now)) << c.what << " gives the mouse back";
        EXPECT_FALSE(held.held()) << c.what;
        EXPECT_FALSE(held.Update(c.now)) << c.what << ": once";
        EXPECT_FALSE(held.TakeOnPress(c.now)) << c.what << ": a click there is the interface's";
    }
    pointer.Release();  // Escape
    EXPECT_FALSE(pointer.Playing(match));
}

TEST(PointerCapture, OnThePhonesPathTheMouseIsNeverTakenAndTheGamePlaysWithoutAMenuOverIt) {
    PointerCapture pointer;
    const Situation match{.inMatch = true, .mobile = true};
    // With mobile set the press is refused, yet Playing is true: there it follows from the match
    // and the menu alone, not from a held mouse.
    EXPECT_FALSE(pointer.TakeOnPress(match));
    EXPECT_TRUE(pointer.Playing(match));
    EXPECT_FALSE(pointer.Playing({.inMatch = true, .menuOver = true, .mobile = true}));
}

}  // namespace
}  // namespace zr
