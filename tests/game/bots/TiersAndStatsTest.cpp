// Bot tiers (numbers clamped to the table, the shipped table complete for every tier a match can
// ask for) and the bots' statistics (respawns keep them, the kills leader on a tie, the
// scoreboard's order).
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "game/GameTypes.h"
#include "game/bots/BotController.h"
#include "game/bots/BotTiersContainer.h"
#include "game/bots/BotWeapon.h"
#include "game/bots/BotsEvents.h"
#include "game/bots/BotsStatsController.h"
#include "game/bots/MatchScoreboard.h"
#include "game/match/zr_GameData.h"
#include "game/weapons/WeaponData.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Fills a container through its own Deserialize, so the tests see a table as it is read from JSON.
// Text that is not JSON throws from parse and fails the test.
BotTiersContainer Table(const char* text) {
    const auto json = nlohmann::json::parse(text);
    BotTiersContainer tiers;
    tiers.Deserialize(FieldReader(json, "test"));
    return tiers;
}

TEST(BotTiersContainerTest, NumbersAreClampedToTheTableAndAMissingTypeGivesNone) {
    const BotTiersContainer tiers = Table(R"({"Tiers": [
        {"Number": 0, "Type": "AssaultOne", "Health": 10}, {"Number": 2, "Type": "SniperOne", "Health": 20},
        {"Number": 2, "Type": "AssaultOne", "Health": 30}, {"Number": 1, "Type": "AssaultOne", "Health": 40}]})");
    // The highest Number, not the count of entries, which is four.
    EXPECT_EQ(tiers.MaxTier(), 2);
    struct Case {
        int asked, valid;
        std::vector<float> healths;  // of GetTiersData, in table order
    };
    // -3 is raised to 0 and 9 lowered to 2. Tier 1 is found although it is listed last, and tier 2
    // gives both its entries with the sniper first, as in the table.
    for (const Case& c : {Case{-3, 0, {10}}, Case{1, 1, {40}}, Case{2, 2, {20, 30}}, Case{9, 2, {20, 30}}}) {
        EXPECT_EQ(tiers.GetValidNumber(c.asked), c.valid) << c.asked;
        std::vector<float> healths;
        for (const BotTier* tier : tiers.GetTiersData(c.asked)) healths.push_back(tier->Health);
        EXPECT_EQ(healths, c.healths) << c.asked;
    }
    ASSERT_NE(tiers.GetTierData(7, BotTierType::SniperOne), nullptr)
        << "a player past the table meets its top";
    EXPECT_EQ(tiers.GetTierData(7, BotTierType::SniperOne)->Health, 20);
    // Only the number is clamped. A role missing from an existing tier gives null rather than
    // another role or a neighbouring tier.
    EXPECT_EQ(tiers.GetTierData(1, BotTierType::SniperOne), nullptr) << "tier 1 exists, but not as a sniper";
}

// Loads real assets, so unlike the table test above it needs the engine fixture.
class ShippedTiersTest : public test::EngineTest {};

TEST_F(ShippedTiersTest, EveryTierAMatchCanAskForExistsForEveryRoleWithItsGunModel) {
    RegisterGameTypes();
    const zr_GameData& data = *zr_GameData::Instance();
    auto tiers = Resources::Load<BotTiersContainer>(data.BotTiersContainer);
    ASSERT_NE(tiers, nullptr);
    int topWeaponTier = 0;
    // A gun's first upgrade entry stands for its default tier, hence the minus one: default tier 2
    // with four entries reaches tier 5. The size is cast to int before subtracting, so an empty
    // list gives -1 instead of wrapping round.
    for (const zr_GunInfo& gun : WeaponData::Instance().allWeapons)
        topWeaponTier =
            std::max(topWeaponTier, gun.defaultTierNumber + static_cast<int>(gun.upgrades.size()) - 1);
    // An exact match, so the table may be neither too short nor longer than a match can use.
    EXPECT_EQ(tiers->MaxTier(), topWeaponTier + data.ValiantModeBotTierIncrement);
    for (int number = 0; number <= tiers->MaxTier(); ++number)
        for (BotTierType type : {BotTierType::AssaultOne, BotTierType::AssaultTwo, BotTierType::ShotgunOne,
                                 BotTierType::SniperOne}) {
            // Numbers stay within the table here, so clamping at the top cannot cover for a
            // missing tier.
            const BotTier* tier = tiers->GetTierData(number, type);
            ASSERT_NE(tier, nullptr) << number << " " << BotTierTypeName(type);
            EXPECT_TRUE(WeaponData::Instance().IsValidId(tier->WeaponId));
            EXPECT_GT(tier->Health, 0);
            EXPECT_GT(tier->Bullets, 0);
            auto model = Resources::LoadPrefab("BotWeapon/P_BotWeapon_" + std::to_string(tier->WeaponId));
            ASSERT_NE(model, nullptr) << tier->WeaponId;
            GameObject* gun = model->Instantiate();
            ASSERT_NE(gun->GetComponent<BotWeapon>(), nullptr);
            // A prefab can load and still lack a reference, so both are checked on the
            // instantiated gun.
            EXPECT_TRUE(gun->GetComponent<BotWeapon>()->FirePoint) << tier->WeaponId;
            EXPECT_TRUE(gun->GetComponent<BotWeapon>()->FireSound) << tier->WeaponId;
        }
}

// No match runs here: the tests make bare bots and fire the events themselves, so the statistics
// depend only on the order of those events.
class BotsStatsTest : public test::EngineTest {
protected:
    // Every call creates a new object, even for an id used before. That is how a respawn is
    // imitated.
    BotController& Bot(int id) {
        auto* bot = GameObject::Create("Bot")->AddComponent<BotController>();
        bot->RoomMember =
            std::make_shared<RoomMember>("Bot" + std::to_string(id), Team::None, id, true, false);
        return *bot;
    }
    // Held by the fixture so that it outlives the controllers and subscriptions, which are locals
    // of the tests.
    BotsEvents events;
};

TEST_F(BotsStatsTest, ARespawnedBotKeepsItsRecordAndEverySpawnCountsAsAlive) {
    BotsStatsController stats(events);
    std::vector<std::pair<int, bool>> alive;
    // Declared after `alive`, so the subscription ends before the vector it writes to is
    // destroyed.
    auto counter = events.AliveCounterChanged.Scoped(
        [&](int value, bool onStart) { alive.emplace_back(value, onStart); });
    BotController& first = Bot(1);
    events.FireSpawned(first, true);
    events.FireKilled(1);
    events.FireDied(first);
    BotController& again = Bot(1);  // the respawn is a new object with the same member id
    events.FireSpawned(again, false);

    ASSERT_EQ(stats.Stats().size(), 1u);
    const BotStats* record = stats.Find(1);
    EXPECT_EQ(record->Kills, 1);
    EXPECT_EQ(record->Deaths, 1);
    EXPECT_EQ(record->Score, zr_GameData::Instance()->ScoreReward.ScorePerKill);
    EXPECT_EQ(stats.DeathsCounter(), 1);
    // Spawn, death and respawn each report once, and the kill reports nothing. The flag repeats
    // what FireSpawned was given and is false for a death.
    EXPECT_EQ(alive, (std::vector<std::pair<int, bool>>{{1, true}, {0, false}, {1, false}}));
}

TEST_F(BotsStatsTest, OnEqualKillsTheBotThatSpawnedLaterLeads) {
    BotsStatsController stats(events);
    EXPECT_EQ(stats.GetKillsLeader(), nullptr);
    for (int id : {1, 2, 3}) events.FireSpawned(Bot(id), true);
    events.FireKilled(1);
    events.FireKilled(2);
    // Bots 1 and 2 have one kill each, so the later spawn decides. Bot 3 spawned last but has
    // none.
    EXPECT_EQ(stats.GetKillsLeader()->RoomMember->Id, 2);
    events.FireKilled(1);
    EXPECT_EQ(stats.GetKillsLeader()->RoomMember->Id, 1);
    stats.Dispose();
    // If these still counted, bot 2 would have three kills against two and take the lead.
    events.FireKilled(2);
    events.FireKilled(2);
    EXPECT_EQ(stats.GetKillsLeader()->RoomMember->Id, 1) << "a disposed controller no longer counts";
}

TEST(MatchScoreboardTest, BestScoreFirstThenKillsAndThePlayerBehindTheBotsItTies) {
    using Row = MatchScoreboard::Row;
    // Felix leads on score. The other three tie at 100, where Aaron's third kill puts him ahead.
    // The player starts first in the list, so merely keeping the input order would leave them
    // above Eva.
    std::vector<Row> rows{{"Player", Team::None, 2, 1, 100, true},
                          {"Eva", Team::None, 2, 0, 100, false},
                          {"Aaron", Team::None, 3, 2, 100, false},
                          {"Felix", Team::None, 4, 0, 175, false}};
    MatchScoreboard::Sort(rows);
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row.name);
    EXPECT_EQ(names, (std::vector<std::string>{"Felix", "Aaron", "Eva", "Player"}));
    EXPECT_EQ(MatchScoreboard::PlayerPlace(rows), 4) << "a tie does not win: no first place beside a defeat";
}

}  // namespace
}  // namespace zr
