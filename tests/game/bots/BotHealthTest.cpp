// What a hit does to a bot: health lowered within [0, maximum], the head box's coefficient and
// the knife's 100, no damage from allies or to the dead, and a kill credited with its score,
// kill-feed message and events to the player or to the bot that shot.
#include <gtest/gtest.h>

#include <vector>

#include "game/bots/BotController.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/gunplay/damage/zr_AIHitBox.h"
#include "game/gunplay/damage/zr_ExplosionDamage.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/match/KillInfo.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/DamageData.h"
#include "kit/killfeed/KillFeed.h"
#include "kit/pool/ObjectPool.h"
#include "kit/room/OfflineRoom.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

// The attacker ID the tests pass for the local player's hits; bots' hits pass their RoomMember's
// Id instead.
constexpr int kPlayer = zr_GameManager::kLocalPlayerViewID;

// Hits go into the victim either straight through its health controller or through one of its hit
// boxes, and the outcome is read from the health value, the death counter, the player's room
// properties, the bot stats and the kill feed. Each test calls Make first: the helpers go through
// victim, which is null until then.
class BotHealthTest : public test::BotArena {
protected:
    // The mode decides the sides. In FFA both bots get Team::None; otherwise the victim is on
    // Team2 and the shooter on Team1 with the player. The tough tier's 250 health is more than the
    // 100 of the largest hit a test expects the victim to survive.
    void Make(GameMode mode) {
        Build(mode, {.withRules = false, .stubBots = true});
        const bool ffa = mode == GameMode::FFA;
        BotTier tough;
        tough.WeaponId = 8;
        tough.Health = 250;
        victim = SpawnBot({-10, 0, -10}, 0, ffa ? Team::None : Team::Team2, false, nullptr, &tough);
        shooter = SpawnBot({10, 0, -10}, 0, ffa ? Team::None : Team::Team1, !ffa);
        died = 0;
        // Counts raises of the event rather than setting a flag, so a bot that died twice would
        // show as 2.
        victim->Died.Subscribe([this](BotController&) { ++died; });
    }
    zr_AIShooterHealth& Health() { return *victim->HealthController; }
    // Picks the first box whose isHead matches, or null when there is none.
    zr_AIHitBox* Box(bool head) {
        for (zr_AIHitBox* box : victim->gameObject().GetComponentsInChildren<zr_AIHitBox>())
            if (box->isHead == head) return box;
        return nullptr;
    }
    // A head hit sets both the head flag and the last argument. The false before the team tells
    // the health controller that the attacker is not a bot, so the kill goes to the player's room
    // properties.
    void HitByPlayer(float damage, const char* weapon = "Weapon_8", bool head = false) {
        Health().DoDamage(damage, weapon, {}, kPlayer, false, Team::Team1, head, head ? 1 : 0);
    }
    RoomProperties& Player() { return OfflineRoom::Current()->LocalPlayer().CustomProperties; }
    BotController* victim = nullptr;
    BotController* shooter = nullptr;
    int died = 0;
};

TEST_F(BotHealthTest, HealthStaysWithinZeroAndTheMaximumAndZeroKillsOnce) {
    Make(GameMode::FFA);
    const float full = Health().MaxHealth();
    // Negative damage would raise health above its maximum if the result were not clamped at the
    // top.
    HitByPlayer(-50);
    EXPECT_EQ(Health().CurrentHealth(), full);
    HitByPlayer(30);
    EXPECT_EQ(Health().CurrentHealth(), full - 30);
    EXPECT_EQ(died, 0);
    // Takes off five times the maximum from an already lowered value, so only a clamp at the
    // bottom gives exactly zero.
    HitByPlayer(full * 5);
    EXPECT_EQ(Health().CurrentHealth(), 0);
    EXPECT_EQ(died, 1);
    EXPECT_FALSE(victim->RoomMember->IsAlive);
    EXPECT_EQ(victim->gameObject().name(), victim->RoomMember->Name + " (die)");
    EXPECT_FALSE(manager->GetZOLTPlayer(victim->RoomMember->Name)->isAlive);
    HitByPlayer(10);
    EXPECT_EQ(died, 1) << "a dead bot takes no more hits";
    // The hit on the dead bot was the player's too, so a count of 1 shows that it earned no second
    // kill.
    EXPECT_EQ(Player().GetInt(OfflineRoomProperties::KillsKey), 1);
}

TEST_F(BotHealthTest, TheHeadBoxTakesTheBulletsCoefficientAndTheKnifeDealsAHundred) {
    Make(GameMode::FFA);
    ZOLTPlayer* player = manager->LocalZOLTPlayer();
    player->isRealPlayer = true;
    struct Case {
        bool head, knife;
        float dealt;
    };
    // Bullets deal 20, multiplied by 2.5 to 50 on the head. The knife is called with 30: the head
    // box replaces that with 100, the body box passes it on unchanged.
    for (const Case& c :
         {Case{false, false, 20}, Case{true, false, 50}, Case{true, true, 100}, Case{false, true, 30}}) {
        const float before = Health().CurrentHealth();
        if (c.knife) {
            Box(c.head)->DoDamage(30, "Weapon_1", {}, kPlayer, false, Team::All);
        } else {
            // A bullet carries its head coefficient in the DamageData, so it enters through
            // ReceiveDamage; the knife has no such data and calls DoDamage with a plain number.
            DamageData hit;
            hit.Damage = 20;
            hit.HeadDamageCoef = 2.5f;
            hit.ZOLTActor = player;
            hit.ActorViewID = kPlayer;
            Box(c.head)->ReceiveDamage(hit);
        }
        EXPECT_EQ(before - Health().CurrentHealth(), c.dealt) << c.head << c.knife;
        // Refilled so that each case starts from full health; without it the four hits would add
        // up to 200.
        Health().Health->SetValue(Health().MaxHealth());
    }
}

TEST_F(BotHealthTest, AlliesCannotHurtEachOther) {
    Make(GameMode::TDM);
    BotController* teamMate = SpawnBot({-12, 0, -12}, 0, Team::Team2, false);
    // The attacker shares the victim's Team2, so the hit must change nothing.
    Health().DoDamage(40, "Weapon_8", {}, teamMate->RoomMember->Id, true, Team::Team2, false, 0);
    EXPECT_EQ(Health().CurrentHealth(), Health().MaxHealth());
    // The same damage and weapon from another bot lands, which shows that the team blocked the
    // first hit and not the attacker being a bot.
    Health().DoDamage(40, "Weapon_8", {}, shooter->RoomMember->Id, true, Team::Team1, false, 0);
    EXPECT_EQ(Health().CurrentHealth(), Health().MaxHealth() - 40);
}

TEST_F(BotHealthTest, ThePlayersHeadShotKillScoresBothAndIsReportedEverywhere) {
    Make(GameMode::TDM);
    std::vector<KillInfo> kills;
    // Declared after kills, so the subscription is destroyed before the vector its callback writes
    // to.
    auto listen = zr_EventHandler::onLocalKill().Scoped([&](const KillInfo& kill) { kills.push_back(kill); });
    // One hit far above the victim's health, so the head shot is also the killing hit.
    HitByPlayer(1000, "Weapon_8", true);
    const auto& scores = zr_GameData::Instance()->ScoreReward;
    // The two rewards add up; a head shot does not replace the plain kill score.
    EXPECT_EQ(Player().GetInt(OfflineRoomProperties::ScoreKey),
              scores.ScorePerKill + scores.ScorePerHeadShot);
    EXPECT_EQ(Player().GetInt(OfflineRoomProperties::KillsKey), 1);
    EXPECT_EQ(manager->HeadShots, 1);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].Killed, victim->RoomMember->Name);
    EXPECT_EQ(kills[0].KillMethod, "Weapon_8");
    EXPECT_TRUE(kills[0].byHeadShot);
    ASSERT_EQ(KillFeed::Messages().size(), 1u);
    EXPECT_EQ(KillFeed::Messages()[0].Killer, manager->LocalZOLTPlayer()->Name);
    // The feed shows the weapon as a number, here the 8 from "Weapon_8".
    EXPECT_EQ(KillFeed::Messages()[0].GunId, 8);
    EXPECT_TRUE(KillFeed::Messages()[0].HeadShot);
}

TEST_F(BotHealthTest, AKillWithTheSpecialWeaponBlowsTheBotApart) {
    Make(GameMode::FFA);
    HitByPlayer(1000, "Weapon_18");
    EXPECT_FALSE(Health().model()->activeSelf());
    EXPECT_EQ(ObjectPool::Instance()->BusyCount("explosionBlood"), 1);
    // The shooter serves as a control: only the model of the bot that was hit disappears.
    EXPECT_TRUE(shooter->HealthController->model()->activeSelf());
}

TEST_F(BotHealthTest, ABotsKillIsCreditedToTheBotThatShot) {
    Make(GameMode::FFA);
    // The attacker is named by its room Id and the true marks it as a bot, which sends the credit
    // to the bot stats.
    Health().DoDamage(1000, "Weapon_6", {}, shooter->RoomMember->Id, true, Team::None, false, 0);
    const BotStats* stats = stub->StatsController->Find(shooter->RoomMember->Id);
    EXPECT_EQ(stats->Kills, 1);
    EXPECT_EQ(stats->Score, zr_GameData::Instance()->ScoreReward.ScorePerKill);
    EXPECT_EQ(stub->StatsController->Find(victim->RoomMember->Id)->Deaths, 1);
    // The player had no part in this kill, so its own count must stay untouched.
    EXPECT_EQ(Player().GetInt(OfflineRoomProperties::KillsKey), 0);
    ASSERT_EQ(KillFeed::Messages().size(), 1u);
    EXPECT_EQ(KillFeed::Messages()[0].Killer, shooter->RoomMember->Name);
    EXPECT_EQ(KillFeed::Messages()[0].Victim, victim->RoomMember->Name);
    EXPECT_EQ(KillFeed::Messages()[0].GunId, 6);
}

TEST_F(BotHealthTest, AnExplosionHurtsABotAnywhereInsideItsRadiusFully) {
    Make(GameMode::FFA);
    struct Case {
        float distance, dealt;
    };
    // With a radius of 5, a bot 4.9 away is almost at the edge and still takes the full 100, so
    // damage does not fall off with distance; at 5.1 it takes nothing.
    for (const Case& c : {Case{4.9f, 100}, Case{5.1f, 0}}) {
        SCOPED_TRACE(c.distance);
        GameObject* blast = GameObject::Create("Explosion");
        blast->transform().SetPosition(victim->transform().position() + glm::vec3(c.distance, 0, 0));
        auto* damage = blast->AddComponent<zr_ExplosionDamage>();
        damage->explosionDamage = 100;
        damage->explosionRadius = 5;
        damage->ActorViewID = shooter->RoomMember->Id;
        damage->isFromBot = true;
        // Read again for each case, since the first blast has already taken 100 from the same
        // victim.
        const float before = Health().CurrentHealth();
        // The fields are filled in after AddComponent, so the blast has to happen on a later
        // frame, once they are set.
        Tick(2);
        EXPECT_EQ(before - Health().CurrentHealth(), c.dealt);
    }
}

TEST_F(BotHealthTest, ABotThatKilledThePlayerIsCreditedAndTheKillFeedSaysSo) {
    Make(GameMode::FFA);
    zr_PlayerHealthManager::DeathReport death;
    death.Killer = shooter->RoomMember->Name;
    death.Victim = "YOU";
    death.WeaponId = 8;
    death.Cause = DamageCause::Bot;
    // The report is raised directly, so no real player death is needed to test the crediting.
    zr_PlayerHealthManager::onLocalPlayerKilled().Raise(death);
    death.Cause = DamageCause::FallDamage;
    // The same killer's name comes with a fall as the cause. It must add neither a kill nor a
    // message, so both counts below stay at 1.
    zr_PlayerHealthManager::onLocalPlayerKilled().Raise(death);
    EXPECT_EQ(stub->StatsController->Find(shooter->RoomMember->Id)->Kills, 1);
    ASSERT_EQ(KillFeed::Messages().size(), 1u);
    EXPECT_EQ(KillFeed::Messages()[0].Killer, shooter->RoomMember->Name);
}

}  // namespace
}  // namespace zr
