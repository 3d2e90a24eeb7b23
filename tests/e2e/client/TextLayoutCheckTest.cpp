// The layout check on small element lists made by hand: each fault it names, and what it leaves
// alone (texts behind a window's shade, scrolled out of sight, or breaking where lines may break).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/e2e/client/TextLayoutCheck.h"

namespace zr::test {
namespace {

using nlohmann::json;

// Without `lines` the text is taken as one line whose glyphs fill the whole glyph box. Rectangles
// are x, y, width, height.
json Text(const std::string& path, const std::string& text, json rect, json glyphs, json lines = json()) {
    if (lines.is_null()) lines = json::array({{{"text", text}, {"glyphs", glyphs}}});
    return {{"path", path}, {"kind", "Label"},  {"text", text},   {"alpha", 1},
            {"rect", rect}, {"glyphs", glyphs}, {"lines", lines}, {"wordCut", false}};
}

json Picture(const std::string& path, json rect, float alpha = 1) {
    return {{"path", path}, {"kind", "Image"}, {"rect", rect}, {"alpha", alpha}, {"fill", 1}};
}

std::vector<std::string> Problems(const json& elements) {
    return TextLayoutProblems(elements, {640, 360});
}

TEST(TextLayoutCheck, NamesTextsThatLeaveTheirBoxOverlapLieUnderAPictureOrBreakAWord) {
    EXPECT_TRUE(Problems(json::array({Text("A", "Fine", {10, 10, 100, 20}, {30, 14, 40, 12})})).empty());

    // Demands exactly one fault, so each sample must be flawless in every other respect. The empty
    // string returned for no fault makes the caller's search fail too, instead of reading the
    // front of an empty vector.
    const auto one = [](const json& elements) {
        const std::vector<std::string> found = Problems(elements);
        EXPECT_EQ(found.size(), 1u) << elements.dump();
        return found.empty() ? std::string() : found.front();
    };
    // The glyphs span x 5 to 75 and the rectangle 10 to 60, so both sides are passed by more than
    // the one pixel of slack.
    EXPECT_NE(one(json::array({Text("A", "Wide", {10, 10, 50, 20}, {5, 14, 70, 12})})).find("leave"),
              std::string::npos);
    // Glyphs at x 30 to 70 and 60 to 100 share ten pixels, yet each stays in its own rectangle, so
    // only the overlap is named.
    EXPECT_NE(one(json::array({Text("A", "One", {10, 10, 100, 20}, {30, 14, 40, 12}),
                               Text("B", "Two", {60, 10, 100, 20}, {60, 14, 40, 12})}))
                  .find("A \"One\" overlaps B \"Two\""),
              std::string::npos);
    EXPECT_NE(one(json::array({Text("A", "Price", {10, 10, 100, 20}, {30, 14, 40, 12}),
                               Picture("Gauge", {20, 12, 100, 16})}))
                  .find("lies under Gauge"),
              std::string::npos);
    // `wordCut` stays false in the sample, so the fault has to come from comparing the lines with
    // the text.
    const json cut = json::array(
        {{{"text", "Settin"}, {"glyphs", {20, 4, 60, 12}}}, {{"text", "gs"}, {"glyphs", {40, 18, 20, 12}}}});
    EXPECT_NE(one(json::array({Text("A", "Settings", {10, 2, 80, 30}, {20, 4, 60, 26}, cut)}))
                  .find("breaks a word"),
              std::string::npos);
    // Thai has no spaces: the dictionary says where its words part.
    const json thai = json::array(
        {{{"text", "เครื่"}, {"glyphs", {20, 4, 30, 12}}}, {{"text", "องยิง"}, {"glyphs", {20, 18, 30, 12}}}});
    // The line ends after five code points, inside a word that is seven long. This needs libthai's
    // dictionary: without one every Thai break is accepted and no fault is found.
    EXPECT_NE(one(json::array({Text("A", "เครื่องยิง", {10, 2, 80, 30}, {20, 4, 30, 26}, thai)}))
                  .find("breaks a word"),
              std::string::npos);
}

TEST(TextLayoutCheck, LeavesAloneWhatIsOutOfSightAndBreaksWhereLinesMayBreak) {
    // Stands before the shade in the list below, which alone puts it out of sight.
    json behind = Text("Menu", "Under", {10, 10, 100, 20}, {30, 14, 40, 12});
    json clipped = Text("Row", "Far", {10, 300, 100, 20}, {30, 304, 40, 12});
    // The clip ends at y 200 and the glyphs begin at 304, so nothing of them is left to see.
    clipped["clip"] = {0, 0, 640, 200};
    const json words = json::array(
        {{{"text", "Free"}, {"glyphs", {20, 4, 40, 12}}}, {{"text", "coins"}, {"glyphs", {20, 18, 40, 12}}}});
    const json thai = json::array(
        {{{"text", "เครื่อง"}, {"glyphs", {110, 4, 40, 12}}}, {{"text", "ยิง"}, {"glyphs", {110, 18, 20, 12}}}});
    // The shade's alpha of 0.6 is enough for a shade but below the 0.9 of a hiding picture. The
    // two texts after it stand side by side, at x 20 to 60 and 110 to 150, so only their line
    // breaks are put to the test.
    const json elements = json::array({behind, Picture("Shade", {0, 0, 640, 360}, 0.6f), clipped,
                                       Text("A", "Free coins", {10, 2, 80, 30}, {20, 4, 40, 26}, words),
                                       Text("B", "เครื่องยิง", {100, 2, 80, 30}, {110, 4, 40, 26}, thai)});
    EXPECT_TRUE(Problems(elements).empty()) << Problems(elements).front();
}

}  // namespace
}  // namespace zr::test
