// The red overlay of a hurt player, as the match's interface shows it: at full strength it
// reddens the edges of the screen and leaves the middle, where the fight is, in sight.
#include <fstream>
#include <iterator>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/web/Texture2D.h"
#include "game/GameTypes.h"
#include "game/weapons/damage/PlayerHealthHud.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class DamageOverlayTest : public test::EngineTest {};

TEST_F(DamageOverlayTest, AtFullStrengthTheOverlayLeavesTheMiddleOfTheScreenClear) {
    RegisterGameTypes();
    ASSERT_NE(Resources::Instantiate("Match/MatchObjects"), nullptr);
    const PlayerHealthHud* hud = PlayerHealthHud::Instance();
    ASSERT_NE(hud, nullptr);
    const Image* overlay = hud->DamageAlpha.Get();
    ASSERT_NE(overlay, nullptr);
    ASSERT_FALSE(overlay->sprite().empty()) << "a flat overlay at full strength hides the whole screen";

    std::ifstream file(std::string(ZR_TEST_ASSETS_DIR) + "/" + overlay->sprite() + ".png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    Texture2D picture;
    ASSERT_TRUE(picture.LoadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size())));
    auto alpha = [&](int x, int y) { return picture.pixels[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3]; };
    EXPECT_EQ(alpha(picture.width / 2, picture.height / 2), 0) << "the middle";
    EXPECT_GT(alpha(0, 0), 200) << "a corner";
    EXPECT_GT(alpha(0, picture.height / 2), 100) << "an edge";
}

}  // namespace
}  // namespace zr
