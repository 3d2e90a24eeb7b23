// Text as the client lays it out: every language of the game's table has glyphs, lines wrap at
// the width only between words (between characters in Chinese and Japanese, at the dictionary's
// word breaks in Thai), shaped Arabic keeps the order the game's shaper gave it and fills its
// lines from the right, and a label too big for its box shrinks before it wraps.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

TextBlock Layout(const char* text, float width, float size = 24) {
    return LayoutText(Fonts(), {{text, glm::vec4(1.0f), size}}, width);
}

std::vector<std::string> LinesOf(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextLine& line : block.lines) lines.push_back(line.text);
    return lines;
}

TEST(Text, WrapsAtTheWidthAndWhereScriptsHaveNoSpaces) {
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    for (const Case& c : {Case{"short", 400, 1}, Case{"one two three four five six seven", 120, 4},
                          Case{"first\nsecond", 400, 2}, Case{"护甲护甲护甲护甲护甲护甲护甲护甲", 100, 3}}) {
        const TextBlock block = Layout(c.text, c.width);
        EXPECT_GE(block.lines.size(), c.lines) << c.text;
        EXPECT_LE(block.lines.size(), c.lines + 1) << c.text;
        EXPECT_FALSE(block.wordCut) << c.text;
        for (const PlacedGlyph& g : block.glyphs) EXPECT_LE(g.pen.x, c.width) << c.text;
        EXPECT_GE(block.ink.min.x, 0) << c.text;
        EXPECT_LE(block.ink.max.x, c.width + 1) << c.text;
    }
}

// Every line is whole units of the text, in order: words with their spaces, Thai words of the
// dictionary, Japanese characters with the marks that may not start a line.
TEST(Text, LinesBreakOnlyBetweenWords) {
    struct Case {
        std::vector<std::string> units;
        float width;
    };
    for (const Case& c : {
             Case{{"one ", "two ", "three ", "four ", "five ", "six"}, 130},
             Case{{"Скорострельность ", "урон"}, 240},
             Case{{"Auto-", "aim"}, 80},
             // Grenade launcher: "machine" "shoot" "bomb".
             Case{{"เครื่อง", "ยิง", "ระเบิด"}, 70},
             Case{{"グ", "レ", "ネー", "ド", "ラ", "ン", "チャー。"}, 100},
         }) {
        std::string text;
        for (const std::string& unit : c.units) text += unit;
        const TextBlock block = Layout(text.c_str(), c.width);
        EXPECT_GT(block.lines.size(), 1u) << text;
        std::size_t next = 0;
        for (const std::string& line : LinesOf(block)) {
            std::string whole;
            while (next < c.units.size() && whole.size() < line.size()) whole += c.units[next++];
            while (!whole.empty() && whole.back() == ' ') whole.pop_back();
            EXPECT_EQ(line, whole) << text;
        }
        EXPECT_EQ(next, c.units.size()) << text;
        EXPECT_FALSE(block.wordCut) << text;
    }
}

TEST(Text, AWordLongerThanALineIsCutAndTheBlockSaysSo) {
    const TextBlock block = Layout("Averyveryverylongwordwithoutanyspace", 200);
    EXPECT_TRUE(block.wordCut);
    EXPECT_GE(block.lines.size(), 3u);
    std::string joined;
    for (const std::string& line : LinesOf(block)) joined += line;
    EXPECT_EQ(joined, "Averyveryverylongwordwithoutanyspace");
}

TEST(Text, ArabicFillsItsLinesFromTheRight) {
    // Shaped and in visual order the first word stands on the right: "C B A" reads A, B, C.
    const std::string a = "\uFEB3\uFEE0\uFE8E\uFEA1", b = "\uFEA9\uFEAE\uFEBB", c = "\uFEE7\uFEEE\uFEB7";
    const std::string visual = c + " " + b + " " + a;
    const float twoWords = Layout((b + " " + a).c_str(), 0).size.x + 2;
    const TextBlock block = Layout(visual.c_str(), twoWords);
    EXPECT_EQ(LinesOf(block), (std::vector<std::string>{b + " " + a, c}))
        << "the first words on the first line";
}

TEST(Text, ALabelThatDoesNotFitShrinksBeforeItWraps) {
    const std::vector<TextRun> settings{{"Настройки", glm::vec4(1.0f), 24}};
    const float full = LayoutText(Fonts(), settings, 0).size.x;
    // One line high and a fifth too narrow: smaller, still one line.
    FittedText fitted = FitText(Fonts(), settings, {full * 0.8f, 34}, 0.6f);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.scale, 0.85f);
    EXPECT_GE(fitted.scale, 0.6f);
    EXPECT_EQ(LinesOf(fitted.block), std::vector<std::string>{"Настройки"});
    EXPECT_GE(fitted.block.ink.min.x, -0.5f);
    EXPECT_LE(fitted.block.ink.max.x, full * 0.8f + 0.5f);

    // Less than two lines high: one line, smaller, though two smaller lines would fit too.
    const std::vector<TextRun> daily{{"Récompenses quotidiennes", glm::vec4(1.0f), 24}};
    const float dailyWidth = LayoutText(Fonts(), daily, 0).size.x;
    fitted = FitText(Fonts(), daily, {dailyWidth * 0.8f, 50}, 0.6f);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.block.lines.size(), 1u);
    EXPECT_NEAR(fitted.scale, 0.75f, 0.06f);

    // Room for two lines: words wrap at the full size.
    const std::vector<TextRun> coins{{"Бесплатные монеты", glm::vec4(1.0f), 24}};
    const float word = LayoutText(Fonts(), {{"Бесплатные", glm::vec4(1.0f), 24}}, 0).size.x;
    fitted = FitText(Fonts(), coins, {word + 10, 70}, 0.6f);
    EXPECT_TRUE(fitted.fits);
    EXPECT_EQ(fitted.scale, 1);
    EXPECT_EQ(LinesOf(fitted.block), (std::vector<std::string>{"Бесплатные", "монеты"}));

    // Not even at the smallest size: left at it, and said not to fit.
    fitted = FitText(Fonts(), settings, {full * 0.3f, 34}, 0.6f);
    EXPECT_FALSE(fitted.fits);
    EXPECT_NEAR(fitted.scale, 0.6f, 0.01f);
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
