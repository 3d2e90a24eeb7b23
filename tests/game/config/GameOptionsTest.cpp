/*
 * Checks the player's settings end to end: the language chosen at start, control and sound
 * options, the battle count, the rating prompt and the WebGL id. Cases set up a platform, a device
 * language or stored preferences, usually let GameOptions::InitSettings read them, and then
 * compare the getters with the preference store. The options are static, so values are put into
 * Prefs and read again rather than passed to an object. The rating cases build on the same battle
 * count, which decides whether RateUsData wants its window.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "game/config/GameOptions.h"
#include "game/config/GameSettings.h"
#include "game/config/RateUsData.h"
#include "game/localization/LocalizationController.h"
#include "game/storage/SingletonAsset.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class GameOptionsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The table has to contain Russian and German, because the language cases expect those
        // names to become current. A fatal failure here keeps the test body from running.
        ASSERT_TRUE(LocalizationController::Update(",English,Russian,German\nui.ok,OK,Da,Ja"));
    }
};

TEST_F(GameOptionsTest, AUkrainianOrBelarusianDeviceStartsInRussian) {
    for (SystemLanguage device : {SystemLanguage::Ukrainian, SystemLanguage::Belarusian}) {
        // Both devices run in one test, so the first pass leaves "Russian" in the store. Without
        // clearing it the second pass would read that stored choice and never reach the device
        // language. The current language goes back to English for the same reason.
        Prefs::DeleteAll();
        LocalizationController::Language().SetValue("English");
        Application::SetSystemLanguage(device);
        GameOptions::InitSettings();
        EXPECT_EQ(LocalizationController::Language().Value(), "Russian");
        EXPECT_EQ(Prefs::GetString("language"), "Russian");
    }
}

TEST_F(GameOptionsTest, AnUnknownDeviceLanguageStoresNothing) {
    // Thai is not a column of the table above. The current language stays as it was and no
    // preference is written.
    Application::SetSystemLanguage(SystemLanguage::Thai);
    GameOptions::InitSettings();
    EXPECT_EQ(LocalizationController::Language().Value(), "English");
    EXPECT_FALSE(Prefs::HasKey("language"));
}

TEST_F(GameOptionsTest, TheStoredLanguageWinsOverTheDevice) {
    Prefs::SetString("language", "German");
    // A Ukrainian device alone would give Russian, so German can only come from the stored value.
    Application::SetSystemLanguage(SystemLanguage::Ukrainian);
    GameOptions::InitSettings();
    EXPECT_EQ(LocalizationController::Language().Value(), "German");
    EXPECT_EQ(Prefs::GetString("language"), "German");
}

TEST_F(GameOptionsTest, DefaultsFollowThePlatformAndStoredValuesWin) {
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_FLOAT_EQ(GameOptions::XSensitivity(), 2);
    EXPECT_FLOAT_EQ(GameOptions::YSensitivity(), 1.4f);
    EXPECT_FLOAT_EQ(GameOptions::AimSensitivity(), 1);
    EXPECT_FLOAT_EQ(GameOptions::Volume(), 1);
    EXPECT_FLOAT_EQ(GameOptions::BackgroundVolume(), 0.3f);
    EXPECT_FALSE(GameOptions::IsAutoAim());

    Application::SetPlatform(RuntimePlatform::Android);
    // The stored 0.25 differs from the default of 1, so the volume check below tells a stored
    // value from a default one, while the sensitivities, which are not stored, move from 2 to 6
    // and from 1 to 4 with the platform.
    Prefs::SetFloat("zolt.settings.volume", 0.25f);
    GameOptions::InitSettings();
    EXPECT_FLOAT_EQ(GameOptions::XSensitivity(), 6);
    EXPECT_FLOAT_EQ(GameOptions::AimSensitivity(), 4);
    EXPECT_TRUE(GameOptions::IsAutoAim());
    EXPECT_TRUE(GameOptions::IsAutoShoot());
    EXPECT_FLOAT_EQ(GameOptions::Volume(), 0.25f);
}

TEST_F(GameOptionsTest, SettersWriteThroughToTheStore) {
    GameOptions::SetSensitivity(3.5f);
    GameOptions::SetAutoShoot(true);
    GameOptions::SetAutoAim(false);
    GameOptions::BattleEnd();
    // Two calls show that the count is raised each time and not just set to 1.
    GameOptions::BattleEnd();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("zolt.settings.sensitivity"), 3.5f);
    EXPECT_EQ(Prefs::GetInt("zolt.settings.autoshoot", -1), 1);
    // The fallback of -1 separates a stored 0 from a missing key, which matters here because false
    // is stored as 0.
    EXPECT_EQ(Prefs::GetInt("zolt.settings.autoaim", -1), 0);
    EXPECT_EQ(Prefs::GetInt("BattleCount"), 2);
    // Reading the store again proves that the getters below return saved values.
    GameOptions::InitSettings();
    EXPECT_FLOAT_EQ(GameOptions::XSensitivity(), 3.5f);
    EXPECT_EQ(GameOptions::BattleCount(), 2);
}

TEST_F(GameOptionsTest, AHigherPriorityMuteHoldsAgainstALowerUnmute) {
    GameOptions::SetVolume(0.8f);
    GameOptions::MuteVolume(true, 2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
    // Priority 1 is below the 2 that muted, so the call is ignored and the volume stays 0. The
    // unmute with priority 2 then brings back the 0.8 set at the start, not full volume.
    GameOptions::MuteVolume(false, 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
    GameOptions::MuteVolume(false, 2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
    // Once unmuted, any priority may mute again.
    GameOptions::MuteVolume(true, 1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0);
}

TEST_F(GameOptionsTest, TheRatingIsAskedAfterTheThirdSixthAndEveryFifteenthMatch) {
    Application::SetPlatform(RuntimePlatform::Android);
    // Matches 3 and 6 ask, then multiples of 15. The counts 9 and 12 rule out a plain "every
    // third" rule, and 0 is listed because it divides by 15 and still must not ask.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, true},  {4, false},
                                          {5, false}, {6, true},  {9, false}, {12, false}, {15, true},
                                          {30, true}, {45, true}, {31, false}};
    for (auto [count, asked] : cases) {
        Prefs::SetInt("BattleCount", count);
        GameOptions::InitSettings();
        EXPECT_EQ(RateUsData::IsNeedShow(), asked) << count;
    }
}

TEST_F(GameOptionsTest, TheRatingIsNeverAskedOffPhonesOnGamePushOrOnceRated) {
    // After 3 matches the prompt is due, so each refusal below comes from the platform, the store
    // or the earlier rating and not from the count.
    Prefs::SetInt("BattleCount", 3);
    int opened = 0;
    RateUsData::SetWindowOpener([&] { ++opened; });
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_FALSE(RateUsData::TryShowWindow());

    // The forced mobile setting outweighs the Linux platform set above.
    SingletonAsset<GameSettings>::Instance()->ForceMobilePlatform = true;
    EXPECT_TRUE(RateUsData::TryShowWindow());
    EXPECT_EQ(opened, 1);

    SingletonAsset<GameSettings>::Instance()->Store = Store::GamePush;
    EXPECT_FALSE(RateUsData::IsNeedShow());
    // The store is put back so that the last refusal can be due to the rating alone.
    SingletonAsset<GameSettings>::Instance()->Store = Store::GooglePlay;

    RateUsData::SetWasRated();
    EXPECT_EQ(Prefs::GetInt("WR"), 1);
    EXPECT_FALSE(RateUsData::IsNeedShow());
}

TEST_F(GameOptionsTest, TheWebGLIdIsMadeOnceAndKept) {
    std::string first = GameSettings::GetWebGLId();
    EXPECT_EQ(first.size(), 36u);
    // The id has the textual form of a version 4 UUID: 32 hex digits and 4 hyphens make 36
    // characters, and the version digit follows 8 + 1 + 4 + 1 = 14 characters.
    EXPECT_EQ(first[14], '4');
    EXPECT_EQ(GameSettings::GetWebGLId(), first);
    EXPECT_EQ(Prefs::GetString("IdWebGL"), first);
}

}  // namespace
}  // namespace zr
