/*
 * Writes small GameData.json files into a temporary directory, points the resource root at it, and
 * compares what zr_GameData::Instance() returns with the expected values. The root has to be set
 * before the data is first asked for, so UseGameData comes first in the cases that supply their
 * own JSON. One case leaves the directory empty to see the defaults stand in, and another loads
 * through a routine instead of directly. The last two leave the root alone, so they check the
 * shipped asset and the weapon catalogue that draws on its daily rewards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "game/match/zr_GameData.h"
#include "game/weapons/WeaponData.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class GameDataTest : public test::EngineTest {
protected:
    // The stream is a temporary, so the file is flushed and closed at the end of its statement,
    // before the root is switched to the directory.
    void UseGameData(const std::string& json) {
        std::ofstream(dir / "GameData.json") << json;
        Resources::SetRoot(dir.path());
    }
    test::TempDir dir;
};

TEST_F(GameDataTest, FieldsTheAssetLeavesOutKeepTheirDefaults) {
    // Covers three ways to leave a field out: absent at the top level, absent from a record that
    // is partly given, and absent from an empty record. ScorePerKill becomes 80 while its
    // neighbours in the same record keep 25, 100 and 3.
    UseGameData(R"({"StartCoinsValue": 250, "ScoreReward": {"ScorePerKill": 80}, "DefaultSettings": {}})");
    const zr_GameData* data = zr_GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->StartCoinsValue, 250);
    EXPECT_EQ(data->ScoreReward.ScorePerKill, 80);
    EXPECT_EQ(data->ScoreReward.ScorePerHeadShot, 25);
    EXPECT_EQ(data->ScoreReward.ScoreForWinMatch, 100);
    EXPECT_EQ(data->ScoreReward.ScorePerTimePlayed, 3);
    EXPECT_EQ(data->StartArmorItemsCount, 4);
    EXPECT_EQ(data->StartMGLItemsCount, 2);
    EXPECT_EQ(data->ArmorPoints, 100);
    EXPECT_EQ(data->StartWeapons, (std::vector<int>{1, 4, 8, 15}));
    EXPECT_EQ(data->VirtualCoins.InitialCoins, 1000);
    EXPECT_FLOAT_EQ(data->PlayerRespawnTime, 5.0f);
    EXPECT_EQ(data->MatchDurationSecond, 600);
    EXPECT_EQ(data->CoinsForRateUs, 2500);
    EXPECT_EQ(data->LimitAdvertShowingInMainMenu, 2);
    EXPECT_FLOAT_EQ(data->DefaultSettings.DefaultVolume, 1.0f);
    EXPECT_EQ(data->DefaultSettings.frameRateOptions, (std::vector<int>{30, 60, 120, 144, 200, 260, 0}));
    EXPECT_EQ(data->AmmoType, AmmunitionType::Bullets);
    EXPECT_EQ(data->killCameraType, zr_GameData::KillCameraType::ObserveDeath);
    EXPECT_TRUE(data->CanFireWhileRunning);
    EXPECT_FALSE(data->BulletTracer);
    EXPECT_EQ(data->StartScene, "MainMenu");
    EXPECT_TRUE(data->gameModes.empty());
}

TEST_F(GameDataTest, ListsAndRecordsAreRead) {
    // An item type is accepted by name ("Armor") or by number (2, read as Weapon). The product id
    // appears twice on purpose: the lookup must return the first entry, with 5000, not the second,
    // with 1.
    UseGameData(R"({
      "dailyRewards": [{"type": "Armor", "count": 2}, {"type": 2, "id": 6, "count": 1}],
      "Products": [{"productId": "gold_small", "count": 5000}, {"productId": "gold_small", "count": 1}],
      "MissionsData": [{"Duration": 180, "Reward": 200}],
      "gameModes": [{"gameMode": "FFA", "GameGoalsOptions": [30, 50]}]
    })");
    const zr_GameData* data = zr_GameData::Instance();
    ASSERT_EQ(data->dailyRewards.size(), 2u);
    EXPECT_EQ(data->dailyRewards[0].type, ItemType::Armor);
    EXPECT_EQ(data->dailyRewards[1].type, ItemType::Weapon);
    EXPECT_EQ(data->dailyRewards[1].id, 6);
    EXPECT_EQ(data->GetProduct("gold_small")->count, 5000);
    EXPECT_EQ(data->MissionsData.at(0).Duration, 180);
    ASSERT_EQ(data->gameModes.size(), 1u);
    EXPECT_EQ(data->gameModes[0].gameMode, GameMode::FFA);
    EXPECT_TRUE(data->gameModes[0].isEnabled);
    // Index 7 lies past the two options, and the text is built from 50, the last of them.
    EXPECT_EQ(data->gameModes[0].GetGoalFullName(7), "50 Kills");
}

TEST_F(GameDataTest, AnUnknownProductIsAnError) {
    UseGameData("{}");
    LogCapture log;
    EXPECT_EQ(zr_GameData::Instance()->GetProduct("gold_none"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "gold_none"));
}

TEST_F(GameDataTest, WithoutTheResourceTheDefaultsStandIn) {
    // The directory exists but holds no GameData.json, so the load fails, is logged as an error
    // and still yields a usable object.
    Resources::SetRoot(dir.path());
    LogCapture log;
    const zr_GameData* data = zr_GameData::Instance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->StartCoinsValue, 1000);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[zr_GameData::Instance]"));
}

TEST_F(GameDataTest, TheAsynchronousLoadWaitsAFrameThenCachesTheAsset) {
    UseGameData(R"({"StartCoinsValue": 7})");
    Routine load = zr_GameData::AsyncLoadData();
    auto handle = engine->routines().Start(std::move(load));
    EXPECT_TRUE(zr_GameData::IsLoading());
    Tick(2);
    EXPECT_FALSE(zr_GameData::IsLoading());
    // Asked before Instance(), which can load the asset by itself and would hide a routine that
    // cached nothing.
    EXPECT_TRUE(zr_GameData::IsCached());
    EXPECT_EQ(zr_GameData::Instance()->StartCoinsValue, 7);
}

TEST_F(GameDataTest, TheShippedAssetLoadsWithoutComplaint) {
    LogCapture log;
    const zr_GameData* data = zr_GameData::Instance();
    EXPECT_EQ(log.CountLevel(LogLevel::Error) + log.CountLevel(LogLevel::Warning), 0) << log.Dump();
    EXPECT_EQ(data->dailyRewards.size(), 7u);
    EXPECT_FALSE(data->AllScenes.empty());
    EXPECT_FALSE(data->MissionsData.empty());
}

TEST_F(GameDataTest, TheCatalogueMarksTheWeaponsThatDailyRewardsGrant) {
    const WeaponData& catalogue = WeaponData::Instance();
    // The mark depends on a reward's type as well as its id. Matching on the id alone would also
    // mark weapon 2 for its parts and weapon 0 for rewards that are not weapons.
    EXPECT_TRUE(catalogue.GetWeapon(6).isFromDailyReward) << "day 7 grants weapon 6";
    EXPECT_FALSE(catalogue.GetWeapon(2).isFromDailyReward) << "day 5 grants only parts of weapon 2";
    EXPECT_FALSE(catalogue.GetWeapon(0).isFromDailyReward) << "coins and consumables name weapon 0";
}

}  // namespace
}  // namespace zr
