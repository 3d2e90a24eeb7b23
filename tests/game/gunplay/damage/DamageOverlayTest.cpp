// The red overlay of a hurt player, as the match's interface shows it: at full strength it
// reddens the edges of the screen and leaves the middle, where the fight is, in sight. And the
// marker of where a hit came from: a picture pointing out of its ring.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "game/GameTypes.h"
#include "game/gunplay/damage/PlayerHealthHud.h"
#include "kit/hud/DamageIndicator.h"
#include "tests/support/Pictures.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class DamageOverlayTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        ASSERT_NE(Resources::Instantiate("Match/MatchObjects"), nullptr);
        hud = PlayerHealthHud::Instance();
        ASSERT_NE(hud, nullptr);
    }
    const PlayerHealthHud* hud = nullptr;
};

TEST_F(DamageOverlayTest, AtFullStrengthTheOverlayLeavesTheMiddleOfTheScreenClear) {
    const Image* overlay = hud->DamageAlpha.Get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_FALSE(overlay->sprite().empty()) << "a flat overlay at full strength hides the whole screen";

    const auto picture = test::LoadPicture(overlay->sprite());
    ASSERT_TRUE(picture);
    auto alpha = [&](float x, float y) { return test::AlphaAt(*picture, x, y); };
    EXPECT_EQ(alpha(0.5f, 0.5f), 0) << "the middle";
    EXPECT_GT(alpha(0, 0), 200) << "a corner";
    EXPECT_GT(alpha(0, 0.5f), 100) << "an edge";
}

TEST_F(DamageOverlayTest, TheHitsDirectionIsAPictureWhoseTipPointsOutOfTheRing) {
    const DamageIndicator* indicator = hud->Indicator.Get();
    ASSERT_NE(indicator, nullptr);
    const Transform* marker = indicator->transform().Find("Marker");
    ASSERT_NE(marker, nullptr);
    const Image* image = marker->gameObject().GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_FALSE(image->sprite().empty()) << "a plain square points nowhere";
    const auto picture = test::LoadPicture(image->sprite());
    ASSERT_TRUE(picture);
    // Drawn pointing up (the indicator turns it): the tip at the top middle, the band's ends
    // curving down towards the screen's centre, nothing at the top corners.
    EXPECT_GT(test::AlphaAt(*picture, 0.5f, 0.25f), 200) << "the tip";
    EXPECT_EQ(test::AlphaAt(*picture, 0.02f, 0.02f), 0);
    EXPECT_EQ(test::AlphaAt(*picture, 0.98f, 0.02f), 0);
    EXPECT_GT(test::AlphaAt(*picture, 0.1f, 0.7f), 200) << "the band's end";
}

}  // namespace
}  // namespace zr
