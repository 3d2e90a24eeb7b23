/*
 * Checks how the web configuration is read from JSON and how its values reach the game. Parsing
 * starts from the defaults: a missing member or a number outside its range keeps its default, the
 * latter with a warning, while a wrong type or broken JSON rejects the whole text. ConfigWeb keeps
 * the current data, root and file address as static state, so the order of its setters matters.
 * Game data takes its aim tuning from there when it is constructed, so the configuration has to be
 * set first.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameSettings.h"
#include "game/match/zr_GameData.h"
#include "game/storage/SingletonAsset.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using ConfigWebTest = test::EngineTest;

TEST_F(ConfigWebTest, AFileWithOneMemberKeepsEveryOtherDefault) {
    // The group is present but holds one member, so its other members must fall back one by one,
    // just like the groups that are absent.
    ConfigWebData data = ConfigWebData::Parse(R"({"AdsOptions": {"InterTimeOut": 60}})");
    EXPECT_EQ(data.AdsOptions.InterTimeOut, 60);
    EXPECT_EQ(data.AdsOptions.RewardTimeOut, 120);
    EXPECT_TRUE(data.AdsOptions.BeforeBattle);
    EXPECT_TRUE(data.AdsOptions.AfterBattle);
    EXPECT_FALSE(data.AdsOptions.BannerReShowing);
    EXPECT_EQ(data.MinVersion, "0.8.0");
    EXPECT_EQ(data.WebHost, "http://127.0.0.1:8787/");
    EXPECT_TRUE(data.OurGames.empty());
    EXPECT_FLOAT_EQ(data.SensitivitySettings.DefaultSensitivityMobile, 6);
    EXPECT_FLOAT_EQ(data.AutoAimSettings.StickingCoefficient, 10);
    EXPECT_FLOAT_EQ(data.BotsSettings.DamageCoefficient, 1);
}

TEST_F(ConfigWebTest, TheExampleServerFileParsesWhole) {
    auto text = Resources::LoadText("ServerData/Config_VX7_GooglePlay");
    ASSERT_TRUE(text);
    ConfigWebData data = ConfigWebData::Parse(*text);
    // 90 and 0.85 differ from the defaults 120 and 1, so they can only come from the file. Parse
    // throws on a member of the wrong type, so getting this far means the whole file was accepted.
    EXPECT_EQ(data.AdsOptions.InterTimeOut, 90);
    EXPECT_EQ(data.OurGames.size(), 3u);
    EXPECT_FLOAT_EQ(data.BotsSettings.DamageCoefficient, 0.85f);
}

TEST_F(ConfigWebTest, AMemberOfTheWrongTypeFailsTheWholeFile) {
    struct Case {
        const char* text;
        const char* member;
    };
    // Nothing is converted: a number in quotes is not a number, 1.5 is not an integer, 1 is not a
    // boolean, and null does not count as a missing group.
    const Case cases[] = {
        {R"({"AdsOptions": {"InterTimeOut": "60"}})", "AdsOptions.InterTimeOut"},
        {R"({"AdsOptions": {"InterTimeOut": 1.5}})", "AdsOptions.InterTimeOut"},
        {R"({"AdsOptions": {"BeforeBattle": 1}})", "AdsOptions.BeforeBattle"},
        {R"({"AdsOptions": [1, 2]})", "AdsOptions"},
        {R"({"MinVersion": 8, "ShopLink": "x"})", "MinVersion"},
        {R"({"OurGames": ["a", 2]})", "OurGames"},
        {R"({"AutoAimSettings": {"MaxAimSpeed": "fast"}})", "AutoAimSettings.MaxAimSpeed"},
        {R"({"BotsSettings": null})", "BotsSettings"},
    };
    for (const Case& c : cases) {
        ConfigWebData data;
        // A mark to show that a failed parse leaves the caller's data alone. The MinVersion case
        // also carries a valid ShopLink, which must not get through.
        data.ShopLink = "untouched";
        std::string error;
        EXPECT_FALSE(ConfigWebData::TryParse(c.text, data, error)) << c.text;
        // The quotes are part of the search, so 'AdsOptions' does not match a message about
        // 'AdsOptions.InterTimeOut'. For a bad list element the list itself is named.
        EXPECT_NE(error.find(std::string("'") + c.member + "'"), std::string::npos) << error;
        EXPECT_EQ(data.ShopLink, "untouched");
    }
    // Parse throws where TryParse returns false with a message.
    EXPECT_THROW(ConfigWebData::Parse(R"({"AdsOptions": {"Settings": "yes"}})"), ConfigParseError);
}

TEST_F(ConfigWebTest, ANumberOutsideItsRangeKeepsTheDefaultAndIsLoggedOnceWithItsMember) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // A huge integer is a number of the right type, only far too big. (JSON has no infinity: the
    // parser refuses 1e400 and with it the file.)
    const Case cases[] = {
        {R"({"BotsSettings": {"DamageCoefficient": -5}})",
         "'BotsSettings.DamageCoefficient' is -5, outside 0 to 10: the default 1 is used"},
        {R"({"BotsSettings": {"DamageCoefficient": 1e39}})", "'BotsSettings.DamageCoefficient' is 1e+39"},
        {R"({"SensitivitySettings": {"DefaultSensitivity": 0}})",
         "'SensitivitySettings.DefaultSensitivity' is 0, outside 0.05 to 10: the default 2 is used"},
        {R"({"AutoAimSettings": {"MaxAimSpeed": -1}})",
         "'AutoAimSettings.MaxAimSpeed' is -1, outside 0 to 100"},
        {R"({"AutoAimSettings": {"TweakZoneWidth": 9}})",
         "'AutoAimSettings.TweakZoneWidth' is 9, outside 0 to 8"},
        {R"({"AdsOptions": {"InterTimeOut": 99999999999}})",
         "'AdsOptions.InterTimeOut' is 99999999999, outside 0 to 86400: the default 120 is used"},
        {R"({"AdsOptions": {"RewardTimeOut": -1}})", "'AdsOptions.RewardTimeOut' is -1, outside 0 to 86400"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so warnings from earlier cases are not counted.
        LogCapture log;
        const ConfigWebData data = ConfigWebData::Parse(c.text);
        // The message shows the number as it was written. 1e39 is too big for a float and
        // 99999999999 for a 32-bit integer, so the range has to be checked before the value is
        // narrowed.
        EXPECT_EQ(log.Count(LogLevel::Warning, c.warning), 1) << c.text << "\n" << log.Dump();
        // Together with the count above, this rules out a second warning of any other wording.
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << log.Dump();
        // Comparing every field the cases touch also shows that one bad number does not disturb
        // its neighbours.
        const ConfigWebData defaults;
        EXPECT_EQ(data.BotsSettings.DamageCoefficient, defaults.BotsSettings.DamageCoefficient) << c.text;
        EXPECT_EQ(data.SensitivitySettings.DefaultSensitivity,
                  defaults.SensitivitySettings.DefaultSensitivity);
        EXPECT_EQ(data.AutoAimSettings.MaxAimSpeed, defaults.AutoAimSettings.MaxAimSpeed);
        EXPECT_EQ(data.AutoAimSettings.TweakZoneWidth, defaults.AutoAimSettings.TweakZoneWidth);
        EXPECT_EQ(data.AdsOptions.InterTimeOut, defaults.AdsOptions.InterTimeOut);
        EXPECT_EQ(data.AdsOptions.RewardTimeOut, defaults.AdsOptions.RewardTimeOut);
    }
    // The ends of a range are in it.
    LogCapture log;
    // 86400.0 is accepted for an integer member because it is whole, unlike the 1.5 refused above.
    // Both values differ from their defaults, so a fallback would show.
    const ConfigWebData data = ConfigWebData::Parse(
        R"({"BotsSettings": {"DamageCoefficient": 0}, "AdsOptions": {"InterTimeOut": 86400.0}})");
    EXPECT_EQ(data.BotsSettings.DamageCoefficient, 0);
    EXPECT_EQ(data.AdsOptions.InterTimeOut, 86400);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 0) << log.Dump();
}

TEST_F(ConfigWebTest, AFileNestedDeeperThanTheLimitFailsWithoutBuildingIt) {
    // The brackets balance, so the text is valid JSON and depth is the only reason to refuse it.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    ConfigWebData data;
    std::string error;
    EXPECT_FALSE(ConfigWebData::TryParse(R"({"OurGames": )" + deep + "}", data, error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
}

TEST_F(ConfigWebTest, TextThatIsNotJsonFailsWithTheParsersMessage) {
    // An HTML page in place of the file, an empty reply and an object cut short. Empty text is an
    // error, not a configuration made of defaults.
    for (const char* text : {"<html>404</html>", "", "{\"MinVersion\": \"1.0\""}) {
        ConfigWebData data;
        std::string error;
        EXPECT_FALSE(ConfigWebData::TryParse(text, data, error)) << text;
        EXPECT_NE(error.find("parse error"), std::string::npos) << error;
    }
    std::string error;
    ConfigWebData data;
    // This is valid JSON, so it passes the parser and fails only because the top level is not an
    // object.
    EXPECT_FALSE(ConfigWebData::TryParse("[1, 2]", data, error));
    EXPECT_NE(error.find("expected object"), std::string::npos) << error;
}

TEST_F(ConfigWebTest, TheFileAddressNamesTheStore) {
    const std::pair<Store, const char*> cases[] = {
        {Store::GooglePlay, "http://127.0.0.1:8787/Config_VX7_GooglePlay.json"},
        {Store::GamePush, "http://127.0.0.1:8787/Config_VX7_GamePush.json"},
        {Store::AzerionAndroidPremium, "http://127.0.0.1:8787/Config_VX7_AzerionAndroidPremium.json"},
    };
    // The address is the root, a fixed prefix, the store's name and ".json". Each call replaces
    // the address set before.
    for (auto [store, address] : cases) {
        ConfigWeb::SetFileAddress(store);
        EXPECT_EQ(ConfigWeb::FileAddress(), address);
    }
}

TEST_F(ConfigWebTest, TheAppsRootOverrideMovesTheFileAndTheDefaultBackend) {
    EXPECT_EQ(ConfigWeb::Data().WebHost, "http://127.0.0.1:8787/");
    // Given without a closing slash, which is added: both addresses below have exactly one after
    // the port.
    ConfigWeb::SetRootAddress("http://10.0.0.2:9000");
    // Called after the root is set, so the address is built on the new root.
    ConfigWeb::SetFileAddress(Store::VK);
    EXPECT_EQ(ConfigWeb::FileAddress(), "http://10.0.0.2:9000/Config_VX7_VK.json");
    EXPECT_EQ(ConfigWeb::Data().WebHost, "http://10.0.0.2:9000/");
}

TEST_F(ConfigWebTest, AParsedFileWinsOverALaterRootOverride) {
    ConfigWeb::SetData(ConfigWebData::Parse(R"({"WebHost": "https://api.example.org/"})"));
    // Without a parsed file this would move WebHost, as in the test above. A host named by the
    // file stays, even though the override comes later.
    ConfigWeb::SetRootAddress("http://10.0.0.2:9000/");
    EXPECT_EQ(ConfigWeb::Data().WebHost, "https://api.example.org/");
}

TEST_F(ConfigWebTest, TheGameDataTakesItsAutoAimTuningFromTheConfiguration) {
    // Must come before zr_GameData is constructed, because that is when the tuning is taken over.
    ConfigWeb::SetData(ConfigWebData::Parse(R"({"AutoAimSettings": {"TweakCoefficient": 7, "ExtraAimDistance": 2}})"));
    zr_GameData data;
    EXPECT_FLOAT_EQ(data.tweakCoefficient, 7);
    EXPECT_FLOAT_EQ(data.extraAimDistance, 2);
    // Not in the text, so the default carries through to the game data.
    EXPECT_FLOAT_EQ(data.stickingCoefficient, 10);
    EXPECT_FLOAT_EQ(data.DefaultSettings.DefaultSensitivity, 2);
}

TEST_F(ConfigWebTest, StoresConvertByNameAndNumber) {
    EXPECT_EQ(StoreName(Store::ZintoTry), "ZintoTry");
    EXPECT_EQ(StoreFromName("YandexWeb"), Store::YandexWeb);
    // The numbers are fixed codes with gaps between them: 42 and 50 name stores, 4 names none.
    EXPECT_EQ(StoreFromNumber(42), Store::AzerionAndroidPremium);
    EXPECT_EQ(StoreNumber(Store::GamePush), 50);
    // Names must match in case. An unknown name or number gives an empty result instead of some
    // default store.
    EXPECT_FALSE(StoreFromName("googleplay"));
    EXPECT_FALSE(StoreFromNumber(4));
}

TEST_F(ConfigWebTest, TheShippedSettingsAreAGooglePlayReleaseBuild) {
    // Reads the shipped asset itself, so settings switched for a test build and left that way fail
    // here.
    const GameSettings* settings = SingletonAsset<GameSettings>::Instance();
    EXPECT_EQ(settings->Store, Store::GooglePlay);
    EXPECT_FALSE(settings->IsTest);
    EXPECT_EQ(settings->GetBundleCode(), "0");
}

}  // namespace
}  // namespace zr
