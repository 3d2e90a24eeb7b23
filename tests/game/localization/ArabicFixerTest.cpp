#include <gtest/gtest.h>

#include "game/localization/ArabicFixer.h"

namespace zr {
namespace {

struct ShapeCase {
    const char* name;
    const char* input;
    const char* output;  // in visual order, as a left-to-right renderer draws it
};

class ArabicFixerCaseTest : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ArabicFixerCaseTest, Shapes) {
    const ShapeCase& c = GetParam();
    EXPECT_EQ(ArabicFixer::Fix(c.input), c.output);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArabicFixerCaseTest,
    ::testing::Values(
        // Initial Ba and final Alef, reversed.
        ShapeCase{"BaAlef", "\u0628\u0627", "\uFE8E\uFE91"},
        // Initial, medial and final forms of one word.
        ShapeCase{"BaTaBa", "\u0628\u062A\u0628", "\uFE90\uFE98\uFE91"},
        // Dal joins nothing after it, so the Ba after it stands alone.
        ShapeCase{"DalBa", "\u062F\u0628", "\u0628\u062F"},
        ShapeCase{"LamAlefAtWordStart", "\u0644\u0627", "\uFEFB"},
        ShapeCase{"LamAlefAfterJoiningLetter", "\u0628\u0644\u0627", "\uFEFC\uFE91"},
        ShapeCase{"LamAlefHamza", "\u0644\u0623", "\uFEF7"},
        ShapeCase{"YehAtEnd", "\u0628\u064A", "\uFBFD\uFE91"},
        ShapeCase{"YehAtStart", "\u064A\u0628", "\uFE90\uFBFE"}, ShapeCase{"YehAlone", "\u064A", "\u06CC"},
        // Digits turn Persian and keep their order; the space before them stays between.
        ShapeCase{"Digits", "\u0628 12", "\u06F1\u06F2 \u0628"},
        ShapeCase{"ArabicIndicDigits", "\u0628 \u0663", "\u06F3 \u0628"},
        // The placeholder's digit stays Latin so formatting still finds it.
        ShapeCase{"Placeholder", "\u0628 {0}", "{0} \u0628"},
        ShapeCase{"MarksRemoved", "\u0628\u064E\u0627\u0651", "\uFE8E\uFE91"},
        ShapeCase{"SquareBracketsRemoved", "[note]\u0628\u0627", "\uFE8E\uFE91"},
        ShapeCase{"ParenthesesStayAroundTheWord", "(\u0628\u0627)", "(\uFE8E\uFE91)"},
        ShapeCase{"TwoLinesKeepTheirOrder", "\u0628\u0627\n\u0644\u0627", "\uFE8E\uFE91\n\uFEFB"},
        ShapeCase{"LatinWordKeepsItsOrder", "\u0628 abc \u062A", "\u062A abc \u0628"},
        ShapeCase{"LatinWordsKeepTheirOrder", "\u0628 Battle Pass", "Battle Pass \u0628"},
        ShapeCase{"PersianPe", "\u067E\u0627", "\uFE8E\uFB58"},
        // Alef Maksura takes its final form after a joining letter and joins nothing after it.
        ShapeCase{"MaksuraEndsAla", "\u0639\u0644\u0649", "\uFEF0\uFEE0\uFECB"},
        ShapeCase{"MaksuraEndsIla", "\u0625\u0644\u0649", "\uFEF0\uFEDF\u0625"},
        ShapeCase{"MaksuraAfterWawStandsAlone", "\u0645\u0633\u062A\u0648\u0649",
                  "\u0649\uFEEE\uFE98\uFEB4\uFEE3"},
        ShapeCase{"MaksuraThenAnotherWord", "\u062D\u062A\u0649 \u0628\u0639\u062F",
                  "\uFEAA\uFECC\uFE91 \uFEF0\uFE98\uFEA3"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ArabicFixerTest, MarksCanBeKeptAndLatinDigitsToo) {
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u064E\u0627", true, false), "\uFE8E\u064E\uFE91");
    EXPECT_EQ(ArabicFixer::Fix("\u0628 12", true, false), "12 \u0628");
}

TEST(ArabicFixerTest, MixedTextShapesOnlyTheArabicWords) {
    EXPECT_EQ(ArabicFixer::Fix("Hello \u0628\u0627", false), "Hello  \uFE8E\uFE91");
    EXPECT_EQ(ArabicFixer::Fix("\u0628\u0627", true), ArabicFixer::Fix("\u0628\u0627"));
}

TEST(ArabicFixerTest, BracketRunsAndYehHelpers) {
    EXPECT_EQ(ArabicFixer::DeleteSpecialSymbols("a[b]c]d[e"), "ac]d");
    EXPECT_EQ(ArabicFixer::CleanForPersian("\u064Ax\u064A"), "\u06CCx\u06CC");
    EXPECT_EQ(ArabicFixer::CleanForPersian(""), "");
}

}  // namespace
}  // namespace zr
