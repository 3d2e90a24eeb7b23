// The game's clip table: every name the game plays is there, and every entry points at a WAV file
// whose header agrees with the table.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// The names other code plays by; assets/README.md lists the same.
const char* const kSharedNames[] = {
    "Weapon_Draw", "Weapon_DryFire", "Weapon_FireModeSwitch", "Pistol_Fire", "SMG_Fire", "Rifle_Fire",
    "Shotgun_Fire", "Shotgun_Pump", "Sniper_Fire", "Sniper_Bolt", "Launcher_Fire", "Grenade_Throw",
    "Knife_Swing", "Knife_Hit", "Reload_MagOut", "Reload_MagIn", "Reload_Bolt", "Reload_ShellIn",
    "Explosion", "Impact_Concrete", "Impact_Metal", "Impact_Wood", "Impact_Dirt", "Impact_Water",
    "Impact_Flesh", "Player_Hurt", "Player_Death", "Player_Jump", "Player_Land", "Footstep_Concrete",
    "Footstep_Metal", "Footstep_Wood", "Footstep_Dirt", "Bot_Hit", "Bot_Death", "HitMarker",
    "HeadshotMarker", "UI_Click", "UI_Purchase", "UI_Reward", "UI_Error", "Music_Menu", "Music_Match"};

// The numbers can be partly filled in while valid is still false, so check valid before using
// them.
struct WavInfo {
    bool valid = false;
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::uint32_t dataBytes = 0;
};

// Reads a little-endian number by starting at its last byte: 44 AC in hex becomes AC44, which is
// 44100. The cast to unsigned char keeps bytes from 80 up from turning negative and filling the
// higher bits. The caller makes sure the bytes are there.
std::uint32_t Le(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

// Walks the RIFF chunks: "fmt " and "data" may come in any order among others.
WavInfo ReadWav(const std::string& bytes) {
    WavInfo info;
    // The 12 bytes are "RIFF", a size that is not looked at, and "WAVE".
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) return info;
    bool haveFormat = false, haveData = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        std::string id = bytes.substr(at, 4);
        std::uint32_t size = Le(bytes, at + 4, 4);
        // A chunk that claims more bytes than the file has makes the whole file invalid, even if
        // both needed chunks came before it.
        if (at + 8 + size > bytes.size()) return info;
        if (id == "fmt " && size >= 16) {
            // The chunk's content starts 8 bytes in, after its id and size, so the bits per sample
            // at offset 14 of the content are read at 22.
            info.format = static_cast<int>(Le(bytes, at + 8, 2));
            info.channels = static_cast<int>(Le(bytes, at + 10, 2));
            info.rate = static_cast<int>(Le(bytes, at + 12, 4));
            info.bits = static_cast<int>(Le(bytes, at + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            info.dataBytes = size;
            haveData = true;
        }
        // Chunks start on even offsets, so an odd size is followed by one padding byte: a size of
        // 5 moves on by 14, not 13.
        at += 8 + size + (size & 1);
    }
    info.valid = haveFormat && haveData;
    return info;
}

class ClipTableTest : public test::EngineTest {};

TEST_F(ClipTableTest, EverySharedNameHasAClip) {
    // A missing clip does not stop the loop, so one run names all that are missing.
    for (const char* name : kSharedNames) EXPECT_NE(AudioClip::Load(name), nullptr) << name;
}

TEST_F(ClipTableTest, EveryEntryIsAWavFileOfItsStatedLength) {
    auto table = Resources::LoadJson(AudioClip::TablePath);
    ASSERT_TRUE(table && table->contains("clips"));
    std::vector<std::string> seen;
    for (const auto& entry : (*table)["clips"]) {
        const std::string name = entry.value("name", "");
        SCOPED_TRACE(name);
        // Clips are looked up by name below, so with a repeated name one entry could be checked in
        // place of the other.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), name), 0) << "names are unique";
        seen.push_back(name);
        auto clip = AudioClip::Load(name);
        // The checks that later lines depend on end the test at once; the others let it go on to
        // the next entry.
        ASSERT_NE(clip, nullptr);
        auto bytes = Resources::LoadBytes(clip->file(), "");
        ASSERT_TRUE(bytes) << clip->file() << " is missing";
        WavInfo wav = ReadWav(*bytes);
        ASSERT_TRUE(wav.valid);
        EXPECT_EQ(wav.format, 1) << "PCM";
        EXPECT_EQ(wav.bits, 16);
        EXPECT_EQ(wav.channels, clip->channels());
        EXPECT_EQ(wav.rate, clip->frequency());
        // A frame is one 2-byte sample per channel, so 176400 bytes of stereo are 44100 frames.
        const std::uint32_t frames = wav.dataBytes / static_cast<std::uint32_t>(wav.channels * 2);
        EXPECT_EQ(static_cast<int>(frames), clip->samples());
        // The stated length may be off by half a frame at most, about 0.011 ms at a rate of 44100.
        EXPECT_NEAR(static_cast<double>(frames) / wav.rate, clip->length(), 0.5 / wav.rate);
        EXPECT_GT(clip->length(), 0.0f);
    }
}

}  // namespace
}  // namespace zr
