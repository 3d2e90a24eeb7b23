// Who is whose ally or enemy, by the match's mode, and how spawns and deaths keep it current.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/match/RoomMembersController.h"
#include "game/match/zr_EventHandler.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Must stay apart from the bot ids 1 to 3, since a second member under a taken id is refused.
constexpr int kPlayer = 1001;

class RoomMembersTest : public test::EngineTest {
protected:
    // The player on Team1, two bots on Team1 and Team2 (ids 1, 2) and a bot with no team (3).
    std::unique_ptr<RoomMembersController> Make(GameMode mode) {
        // The player joins first, and the expected lists below put 1001 before 1, so they hold
        // GetEnemies to the order of joining and not to the order of ids. Adding members here in
        // another order would break those lists.
        auto controller = std::make_unique<RoomMembersController>(nullptr, nullptr, mode);
        controller->TryAdd(std::make_shared<RoomMember>("Player", Team::Team1, kPlayer, false, true));
        controller->TryAdd(std::make_shared<RoomMember>("Ally", Team::Team1, 1, true, true));
        controller->TryAdd(std::make_shared<RoomMember>("Enemy", Team::Team2, 2, true, false));
        controller->TryAdd(std::make_shared<RoomMember>("Loner", Team::None, 3, true, false));
        return controller;
    }
    // Keeps the order it is given, so each comparison below checks order as well as content.
    static std::vector<int> Ids(const std::vector<RoomMember*>& members) {
        std::vector<int> ids;
        for (auto* m : members) ids.push_back(m->Id);
        return ids;
    }
};

// In MS the teams do not count: member 1 shares Team1 with the player and is still an enemy, while
// bots 1 and 2 are allies across teams. In TDM and CTF a member with Team::None is everyone's
// enemy. In FFA and MS the player is not even an ally of itself, yet its id is missing from its
// own enemies, so GetEnemies cannot be a plain negation of IsAllies.
TEST_F(RoomMembersTest, AlliesAndEnemiesFollowTheModesRules) {
    struct Case {
        GameMode mode;
        bool playerWithAlly, allyWithEnemy, playerWithItself, botsTogether;
        std::vector<int> playersEnemies, enemysEnemies;
    };
    const std::vector<Case> cases{
        {GameMode::FFA, false, false, false, false, {1, 2, 3}, {kPlayer, 1, 3}},
        {GameMode::MS, false, true, false, true, {1, 2, 3}, {kPlayer}},
        {GameMode::TDM, true, false, true, false, {2, 3}, {kPlayer, 1, 3}},
        {GameMode::CTF, true, false, true, false, {2, 3}, {kPlayer, 1, 3}},
    };
    for (const Case& c : cases) {
        auto members = Make(c.mode);
        // The same checks run for four modes, and the trace tells which one failed.
        SCOPED_TRACE(GameModeName(c.mode));
        EXPECT_EQ(members->IsAllies(kPlayer, 1), c.playerWithAlly);
        EXPECT_EQ(members->IsAllies(1, 2), c.allyWithEnemy);
        EXPECT_EQ(members->IsAllies(kPlayer, kPlayer), c.playerWithItself);
        EXPECT_EQ(members->IsAllies(2, 3), c.botsTogether);
        EXPECT_EQ(Ids(members->GetEnemies(kPlayer)), c.playersEnemies);
        EXPECT_EQ(Ids(members->GetEnemies(2)), c.enemysEnemies);
        EXPECT_FALSE(members->IsAllies(kPlayer, 99)) << "an unknown member is no one's ally";
        EXPECT_TRUE(members->GetEnemies(99).empty());
    }
}

// The newcomer asks for id 1 with another name and team; the refusal must leave both the old
// member and the count of four as they were.
TEST_F(RoomMembersTest, AnIdIsTakenOnceAndTheFirstMemberStays) {
    auto members = Make(GameMode::TDM);
    EXPECT_FALSE(members->TryAdd(std::make_shared<RoomMember>("Impostor", Team::Team2, 1, true, false)));
    EXPECT_EQ(members->Get(1)->Name, "Ally");
    EXPECT_EQ(members->RoomMembers().size(), 4u);
}

// MS makes all three bots enemies of the player, so the death of bot 2 shows as {1, 3}. After the
// spawn it is back between 1 and 3, not at the end, because it kept its place among the members.
TEST_F(RoomMembersTest, ADeadBotIsNoOnesEnemyUntilItSpawnsAgain) {
    auto members = Make(GameMode::MS);
    GameObject* body = GameObject::Create("Enemy");
    GameObject* aim = GameObject::Create("AimTarget", &body->transform());

    members->OnMemberDied(2);
    EXPECT_EQ(Ids(members->GetEnemies(kPlayer)), (std::vector<int>{1, 3}));
    EXPECT_FALSE(members->Get(2)->IsAlive) << "the member stays, not alive";

    members->OnMemberSpawned(2, body, aim);
    EXPECT_EQ(Ids(members->GetEnemies(kPlayer)), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(members->Get(2)->Transform.Get(), body);
    EXPECT_EQ(members->Get(2)->AimTarget.Get(), aim);

    members->OnMemberDied(99);
    members->OnMemberSpawned(99, body, aim);
    EXPECT_EQ(members->RoomMembers().size(), 4u) << "an unknown id changes nothing";
}

TEST_F(RoomMembersTest, AfterDisposeThePlayersEventsNoLongerReachTheMembers) {
    auto members = Make(GameMode::FFA);
    // Checked first so that the later absence of subscribers is the work of Dispose and not of a
    // subscription that never existed.
    EXPECT_TRUE(zr_EventHandler::onLocalPlayerDeath().HasSubscribers());
    members->Dispose();
    EXPECT_FALSE(zr_EventHandler::onLocalPlayerDeath().HasSubscribers());
    EXPECT_FALSE(zr_EventHandler::onLocalPlayerSpawn().HasSubscribers());
}

}  // namespace
}  // namespace zr
