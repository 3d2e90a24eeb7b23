// The replay file: every field and every kind of event comes back as written; a file of
// another program, of another format version, cut short anywhere or with a byte changed is
// refused with a message saying which; another build or other data is named as such.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "apps/common/replay/ReplayFile.h"
#include "tests/support/TempDir.h"

namespace zr {
namespace {

// Fills one match record with mostly distinct values, encodes it, and expects decoding to give
// back an equal record, both in memory and through a file on disk. The same encoded bytes are then
// cut short, lengthened or altered at fixed positions to serve as bad input, so those positions
// depend on the layout the encoder writes. Each call builds the record afresh with the same
// values, which lets a test compare what it read with a new copy. The last test needs no file: it
// compares the record's build and data names with those of a running program.
MatchReplay Sample() {
    using Kind = InputEvent::Kind;
    MatchReplay r;
    r.buildId = "0123abcd";
    r.dataHash = "feedbeefcafe0000";
    r.mode = GameMode::MS;
    r.map = 2;
    r.mission = 4;
    r.valiant = true;
    r.mobile = true;
    // Above 2147483647, so a seed passed through a signed 32-bit integer would not come back the
    // same.
    r.seed = 4000000000u;
    r.random = "5489 1301868182 2938499221";
    r.number = 3;
    r.count = 5;
    r.label = ", mobile, assists on";
    r.config.matchSeconds = 95;
    r.config.goal = 12;
    r.config.botDamage = 1.25f;
    // The first four times all differ, so two of them swapped in the file would break the
    // comparison.
    r.clock = {.time = 41.25,
               .unscaledTime = 41.5,
               .realtimeSinceStartup = 42,
               .fixedTime = 41.24,
               .frameCount = 2475,
               .timeScale = 1,
               .deltaTime = 1.0f / 60,
               .unscaledDeltaTime = 1.0f / 60};
    r.language = "Arabic";
    // A string, a float and a negative whole number: the file has to keep the type of each value
    // as well as the value.
    r.profile = {{"I4", std::string("4;1;2;1")}, {"zolt.settings.sensitivity", 2.5f}, {"MN2", -3}};
    r.controls = {.playing = false, .look = false, .screen = {640, 360}};
    r.held = {InputEvent::Pointer(Kind::MouseMoveTo, 0, {320, 180}), InputEvent::Key(KeyCode::W, true)};
    // Only frames 0, 1, 200 and 299 are filled below. The long empty stretches between them must
    // keep their length, and the last frame carries controls, so a reader that stops early is
    // noticed.
    r.frames.resize(300);
    r.frames[0].controls = MatchReplay::Controls{.playing = true, .look = true, .screen = {640, 360}};
    r.frames[0].events = {InputEvent::Key(KeyCode::W, false), InputEvent::MouseButton(0, true),
                          InputEvent::Pointer(Kind::MouseMoveBy, 0, {-7, 3}),
                          InputEvent::Pointer(Kind::MouseScroll, 0, {0, -1})};
    r.frames[1].events = {InputEvent::Pointer(Kind::TouchBegan, 3, {100, 90}),
                          InputEvent::Pointer(Kind::TouchMoved, 3, {104, 80}),
                          InputEvent::Axis("Horizontal", -0.5f), InputEvent::Axis("Vertical", 1),
                          InputEvent::Clear("Horizontal")};
    r.frames[200].events = {{.kind = Kind::TouchEnded, .code = 3},
                            {.kind = Kind::TouchCanceled, .code = 1},
                            InputEvent::Pointer(Kind::MouseMoveTo, 0, {0, 719}),
                            // What a faulty driver reports is kept within what the reader takes.
                            InputEvent::Pointer(Kind::MouseMoveBy, 0, {1e30f, std::nanf("")}),
                            InputEvent::Pointer(Kind::TouchMoved, 1, {-1e30f, 5}),
                            InputEvent::Axis("Vertical", 0.25f),
                            InputEvent::MouseButton(0, false)};
    r.frames[299].controls = MatchReplay::Controls{.playing = false, .look = true, .screen = {1280, 720}};
    // Two kills fall on frame 12, so a repeated frame number must survive.
    r.killFrames = {12, 12, 250};
    r.outcome = {.reason = MatchEndReason::PlayerDeath,
                 .won = false,
                 .kills = 3,
                 .deaths = 1,
                 .score = 150,
                 .playedSeconds = 64.5};
    return r;
}

std::optional<MatchReplay> Decoded(const std::vector<unsigned char>& bytes, std::string& error) {
    return ReplayFile::Decode(bytes, error);
}

TEST(ReplayFile, GivesBackEveryFieldAndEveryKindOfEvent) {
    const MatchReplay written = Sample();
    std::string error;
    const auto read = Decoded(ReplayFile::Encode(written), error);
    ASSERT_TRUE(read) << error;
    // This can hold although one event was built from a NaN: the event keeps 0 for it, as checked
    // below. A stored NaN would differ even from itself.
    EXPECT_EQ(*read, written);
    // Rounded on the way in: a stick at a third holds 33 steps of a hundred.
    EXPECT_EQ(InputEvent::Axis("Horizontal", 1.0f / 3).x, 33);
    // A half rounds up to 3 here, not to the even number 2.
    EXPECT_EQ(InputEvent::Pointer(InputEvent::Kind::MouseMoveBy, 0, {2.5f, -0.4f}).x, 3);
    // 1e30 is held at 16777216, and the NaN beside it becomes 0.
    EXPECT_EQ(written.frames[200].events[3].x, 1 << 24);
    EXPECT_EQ(written.frames[200].events[3].y, 0);
}

TEST(ReplayFile, WritesAndReadsAFileAndNumbersTheMatchesOfARun) {
    test::TempDir dir;
    std::string error;
    // Nothing here creates "sub", so Write has to make the folder itself.
    ASSERT_TRUE(ReplayFile::Write(dir / "sub/match.zrr", Sample(), error)) << error;
    const auto read = ReplayFile::Read(dir / "sub/match.zrr", error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, Sample());
    EXPECT_FALSE(std::filesystem::exists(dir / "sub/match.zrr.part"));
    EXPECT_EQ(ReplayFile::Numbered(dir / "match.zrr", 1), dir / "match.zrr");
    EXPECT_EQ(ReplayFile::Numbered(dir / "match.zrr", 12), dir / "match-12.zrr");
    EXPECT_FALSE(ReplayFile::Read(dir / "none.zrr", error));
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(ReplayFile, RefusesForeignCutAndDamagedFilesSayingWhich) {
    const std::vector<unsigned char> good = ReplayFile::Encode(Sample());
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* says;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", {}, "not a replay file"});
    const std::string png = "\x89PNG\r\n\x1a\nIHDR and so on";
    cases.push_back({"a picture", {png.begin(), png.end()}, "not a replay file"});
    auto otherVersion = good;
    // The first eight bytes stay as they were, so the file is still recognised and the refusal can
    // name the version read from here.
    otherVersion[8] = 9;
    cases.push_back({"another format", otherVersion, "format version 9; this build reads version 1"});
    // Eight bytes are already enough to be known as a replay file, so this is reported as cut and
    // not as foreign. The last length lacks a single byte.
    for (std::size_t keep : {std::size_t{8}, std::size_t{15}, good.size() / 2, good.size() - 1})
        cases.push_back({"cut short", {good.begin(), good.begin() + static_cast<long>(keep)}, "cut short"});
    auto flipped = good;
    // Flipping a bit with XOR is certain to change the byte, where assigning a fixed value might
    // repeat what was there.
    flipped.at(30 + (good.size() - 30) / 2) ^= 0x40;  // inside the compressed body
    cases.push_back({"a changed byte", flipped, "damaged"});
    auto longer = good;
    longer.push_back(0);
    cases.push_back({"bytes after the end", longer, "damaged"});
    auto size = good;
    size[13] = 0x7f;  // a body of a billion bytes
    cases.push_back({"a damaged size", size, "damaged"});
    for (const Case& c : cases) {
        // A new string for each case, so a message left by the case before cannot satisfy the
        // check.
        std::string error;
        EXPECT_FALSE(Decoded(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ReplayFile, NamesTheBuildOrTheDataThatDiffer) {
    const MatchReplay r = Sample();
    EXPECT_EQ(ReplayFile::Mismatch(r, r.buildId, r.dataHash), "");
    EXPECT_EQ(ReplayFile::Mismatch(r, "99999999", r.dataHash),
              "the replay was recorded by build 0123abcd, and this is build 99999999");
    // Only the first twelve characters of the recorded hash are shown; a shorter one is shown
    // whole.
    EXPECT_EQ(ReplayFile::Mismatch(r, r.buildId, "0000"),
              "the replay was recorded on other game data (feedbeefcafe; this build's data is 0000)");
}

}  // namespace
}  // namespace zr
