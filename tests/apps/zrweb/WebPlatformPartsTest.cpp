/*
 * Tests the parts of the web build that need no browser: canvas size, key names, WAV decoding and
 * the store that copies the profile out. Each part is called directly with plain values. The WAV
 * files are built in memory by Wav, and FlakyStore stands in for the real settings store so that a
 * failed flush can be played through.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "apps/zrweb/CanvasSizing.h"
#include "apps/zrweb/audio/WavFile.h"
#include "apps/zrweb/input/DomKeys.h"
#include "apps/zrweb/profile/WrittenThroughStore.h"
#include "engine/prefs/MemorySettingsStore.h"

namespace zr {
namespace {

// The phone's 844x390 at 1.5 gives 1266x585, far below the pixel budget, so there the ratio cap
// decides. On the desktop 1280x720 at 2 would be 2560x1440, and the budget brings it down to
// 1920x1080. A ratio of 0 counts as 1, and an empty canvas still gets 2x2 pixels.
TEST(CanvasSizing, DrawsAtThePixelRatioCappedForPhonesAndWithinTheBudget) {
    struct Case {
        glm::vec2 css;
        double ratio;
        bool touch;
        glm::ivec2 expected;
    } cases[] = {
        {{844, 390}, 1.0, true, {844, 390}},   // the phone test's viewport
        {{844, 390}, 3.0, true, {1266, 585}},  // a 3x phone draws at 1.5x
        {{1280, 720}, 1.0, false, {1280, 720}},
        {{1280, 720}, 2.0, false, {1920, 1080}},   // exactly the budget
        {{1920, 1080}, 2.0, false, {1920, 1080}},  // past it: scaled back to the budget
        {{800, 600}, 0.0, false, {800, 600}},      // no answer from the browser
        {{0, 0}, 2.0, false, {2, 2}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CanvasSizing::PixelSize(c.css, c.ratio, c.touch), c.expected)
            << c.css.x << "x" << c.css.y << " at " << c.ratio;
}

// The browser's `code` names a place, not a letter: "KeyA" is the same key on a French keyboard,
// where it types Q, so the controls stay under the same fingers.
TEST(DomKeys, MapsKeysByTheirPlaceOnTheKeyboard) {
    EXPECT_EQ(KeyCodeFromDom("KeyW"), KeyCode::W);
    EXPECT_EQ(KeyCodeFromDom("KeyA"), KeyCode::A);
    EXPECT_EQ(KeyCodeFromDom("Digit2"), KeyCode::Alpha2);
    EXPECT_EQ(KeyCodeFromDom("F3"), KeyCode::F3);
    EXPECT_EQ(KeyCodeFromDom("F12"), KeyCode::F12);
    EXPECT_EQ(KeyCodeFromDom("ShiftLeft"), KeyCode::LeftShift);
    EXPECT_EQ(KeyCodeFromDom("Space"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromDom("Escape"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeFromDom("ArrowLeft"), KeyCode::LeftArrow);
    EXPECT_EQ(KeyCodeFromDom("Minus"), KeyCode::Minus) << "the replay viewer's slower";
    EXPECT_EQ(KeyCodeFromDom("NumpadAdd"), KeyCode::KeypadPlus);
    // Near misses of valid names: a number out of range, a missing or lower-case letter, a
    // character too many. Matching the prefix alone would let them through.
    for (const char* unknown : {"", "F13", "F0", "Key", "Keya", "MetaLeft", "Digit10", "F1x"})
        EXPECT_EQ(KeyCodeFromDom(unknown), KeyCode::None) << unknown;
}

// Builds a PCM WAV in memory, with numbers in little-endian order as the format demands. The
// derived fields follow from the arguments: 16-bit mono at 22050 Hz has 2 bytes a frame and 44100
// bytes a second.
std::string Wav(int channels, int rate, int bits, const std::string& samples, bool oddChunk = false) {
    auto u32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string fmt =
        u16(1) + u16(static_cast<std::uint16_t>(channels)) + u32(static_cast<std::uint32_t>(rate)) +
        u32(static_cast<std::uint32_t>(rate * channels * bits / 8)) +
        u16(static_cast<std::uint16_t>(channels * bits / 8)) + u16(static_cast<std::uint16_t>(bits));
    std::string body = "WAVE";
    // The chunk's size says 3 but it takes up 4 bytes. A reader that forgets the padding looks for
    // "fmt " one byte too early and loses its place.
    if (oddChunk) body += "LIST" + u32(3) + "abc" + '\0';  // padded to an even size
    body += "fmt " + u32(static_cast<std::uint32_t>(fmt.size())) + fmt;
    body += "data" + u32(static_cast<std::uint32_t>(samples.size())) + samples;
    // The RIFF size counts from "WAVE" on, without the eight bytes before it.
    return "RIFF" + u32(static_cast<std::uint32_t>(body.size())) + body;
}

TEST(WavFile, DecodesTheGamesClipsToStereoAtTheOutputRate) {
    // 16-bit mono at 22050 Hz, as the game's clips are: full scale up, then down.
    const std::string samples = std::string("\xff\x7f", 2) + std::string("\x00\x80", 2);
    std::string error;
    auto same = WavFile::Decode(Wav(1, 22050, 16, samples, true), 22050, error);
    ASSERT_TRUE(same) << error;
    // Four bytes of 16-bit mono make two frames. `stereo` holds left and right in turn, so index 2
    // is the left side of the second frame.
    ASSERT_EQ(same->frames(), 2u);
    EXPECT_NEAR(same->stereo[0], 1.0f, 1e-3);
    EXPECT_EQ(same->stereo[0], same->stereo[1]) << "mono goes to both ears";
    EXPECT_NEAR(same->stereo[2], -1.0f, 1e-3);

    auto doubled = WavFile::Decode(Wav(1, 22050, 16, samples), 44100, error);
    ASSERT_TRUE(doubled) << error;
    // Twice the rate gives twice the frames. The new second frame lies between full scale up and
    // down, and their mean is about 0.
    EXPECT_EQ(doubled->frames(), 4u);
    EXPECT_NEAR(doubled->stereo[2], 0.0f, 1e-3) << "halfway between the two samples";

    // 8-bit WAV samples are unsigned with silence at 128, so 0xff is nearly 1 and 0x00 is -1. One
    // frame with opposite sides also shows that left and right are not swapped or mixed.
    auto stereo8 = WavFile::Decode(Wav(2, 8000, 8, std::string("\xff\x00", 2)), 8000, error);
    ASSERT_TRUE(stereo8) << error;
    EXPECT_GT(stereo8->stereo[0], 0.9f);
    EXPECT_LT(stereo8->stereo[1], -0.9f);
}

TEST(WavFile, RefusesWhatItCannotPlayWithAReason) {
    std::string error;
    EXPECT_FALSE(WavFile::Decode("not a wav at all", 44100, error));
    EXPECT_EQ(error, "not a RIFF/WAVE file");
    EXPECT_FALSE(WavFile::Decode(Wav(1, 22050, 24, "abc"), 44100, error));
    EXPECT_NE(error.find("unsupported"), std::string::npos);
    std::string cut = Wav(1, 22050, 16, std::string(100, '\0'));
    // The headers take 44 bytes, so 16 of the 100 sample bytes remain while the data chunk still
    // claims 100.
    cut.resize(60);
    EXPECT_FALSE(WavFile::Decode(cut, 44100, error));
    EXPECT_EQ(error, "a chunk runs past the end of the file");
}

// A store whose flush can be made to fail, to see what is copied to the browser's storage.
class FlakyStore : public MemorySettingsStore {
public:
    bool fail = false;
    bool Flush() override { return !fail; }
};

TEST(WrittenThroughStore, CopiesTheProfileOutOnlyAfterAFlushThatWrote) {
    auto inner = std::make_unique<FlakyStore>();
    // Taken before the pointer is moved away: the store object itself stays where it is, so the
    // test can still switch its failure on and off.
    FlakyStore& flaky = *inner;
    int copies = 0;
    WrittenThroughStore store(std::move(inner), [&] { ++copies; });
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(copies, 0) << "nothing changed";
    store.SetInt("Coins", 150);
    EXPECT_EQ(store.GetInt("Coins", 0), 150);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(copies, 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(copies, 1) << "the second flush wrote nothing";
    store.SetString("IdWebGL", "a-guid");
    flaky.fail = true;
    // A failed flush must leave the change marked as due, or the next successful flush would copy
    // nothing and the browser's storage would miss it.
    EXPECT_FALSE(store.Flush());
    EXPECT_EQ(copies, 1) << "a failed write copies nothing";
    flaky.fail = false;
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(copies, 2) << "the change is still due after the failure";
    // Removing a key is a change as well and has to reach the browser's copy, or the old value
    // would come back from there.
    store.DeleteKey("Coins");
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(copies, 3);
}

}  // namespace
}  // namespace zr
