// Text as the client lays it out: every language of the game's table has glyphs, lines wrap at
// the width (between any characters where a script has no spaces), and shaped Arabic keeps the
// order the game's shaper gave it.
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "apps/zrgame/render/FontSet.h"
#include "apps/zrgame/render/TextLayout.h"

namespace zr {
namespace {

const FontSet& Fonts() {
    static const auto fonts = FontSet::LoadDefault();
    return *fonts;
}

TEST(Text, EveryCharacterOfTheLocalisationTableHasAGlyph) {
    std::ifstream in(std::string(ZR_TEST_ASSETS_DIR) + "/Localization/Localization.csv");
    std::stringstream text;
    text << in.rdbuf();
    ASSERT_FALSE(text.str().empty());
    std::u32string missing;
    for (char32_t c : DecodeUtf8(text.str())) {
        // Control characters and the table's own punctuation need no glyph.
        if (c < 0x20 || c == U'\uFEFF' || c == U'\u200C' || c == U'\u200D' || c == U'\u200F' || c == U'\u200E') continue;
        if (!Fonts().Covers(c) && missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    std::string codes;
    for (char32_t c : missing) codes += std::to_string(static_cast<unsigned>(c)) + " ";
    EXPECT_TRUE(missing.empty()) << "code points without a glyph: " << codes;
}

TEST(Text, FallsBackPerGlyphToTheFontThatHasIt) {
    const FontGlyph latin = Fonts().Find(U'A', false);
    const FontGlyph hangul = Fonts().Find(U'\uAC00', false);
    const FontGlyph thai = Fonts().Find(U'\u0E01', false);
    EXPECT_NE(latin.glyph, 0);
    EXPECT_NE(hangul.glyph, 0);
    EXPECT_NE(thai.glyph, 0);
    EXPECT_NE(latin.face, hangul.face);
    EXPECT_NE(hangul.face, thai.face);
}

TEST(Text, WrapsAtTheWidthAndWhereScriptsHaveNoSpaces) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    for (const Case& c : {Case{"short", 400, 1}, Case{"one two three four five six seven", 120, 4},
                          Case{"first\nsecond", 400, 2}, Case{"护甲护甲护甲护甲护甲护甲护甲护甲", 100, 3},
                          Case{"Averyveryverylongwordwithoutanyspace", 200, 3}}) {
        const TextBlock block = LayoutText(Fonts(), {{c.text, glm::vec4(1.0f), 24}}, c.width);
        EXPECT_GE(block.lines, c.lines) << c.text;
        EXPECT_LE(block.lines, c.lines + 1) << c.text;
        for (const PlacedGlyph& g : block.glyphs) EXPECT_LE(g.pen.x, c.width) << c.text;
    }
}

TEST(Text, ShapedArabicIsPlacedLeftToRightAsGiven) {
    // "درع" as the shaper hands it over: presentation forms, already in visual order.
    const std::string shaped = "\uFEA8\uFEAE\uFEA9";
    const TextBlock block = LayoutText(Fonts(), {{shaped, glm::vec4(1.0f), 32}}, 0);
    ASSERT_EQ(block.glyphs.size(), 3u);
    const std::u32string codes = DecodeUtf8(shaped);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(block.glyphs[i].glyph.glyph, Fonts().Find(codes[i], false).glyph);
        EXPECT_NE(block.glyphs[i].glyph.glyph, 0);
        if (i > 0) {
            EXPECT_GT(block.glyphs[i].pen.x, block.glyphs[i - 1].pen.x);
        }
    }
}

TEST(Text, MalformedUtf8BecomesReplacementMarks) {
    EXPECT_EQ(DecodeUtf8("a\xff" "b\xe2\x82"), std::u32string(U"a\uFFFDb\uFFFD\uFFFD"));
    EXPECT_EQ(DecodeUtf8("\xd0\x91\xe2\x82\xac"), std::u32string(U"\u0411\u20AC"));
}

}  // namespace
}  // namespace zr
