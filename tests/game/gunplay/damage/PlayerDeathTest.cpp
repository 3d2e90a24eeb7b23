// The local player's death: the report, the falling body thrown by an explosive kill, the kill
// camera, and the respawn after the game data's time (or none until the round ends).
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/physics/Rigidbody.h"
#include "game/gunplay/damage/zr_BodyPartManager.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/ZOLTPlayer.h"
#include "game/match/zr_EventHandler.h"
#include "game/weapons/SceneObjectPool.h"
#include "kit/camera/KillCamera.h"
#include "kit/room/OfflineRoom.h"
#include "tests/game/gunplay/damage/DamageScene.h"

namespace zr {
namespace {

// Kills the local player with a bot's grenade and follows what comes after: the report, the body
// named YOU, the KillCamera object and the respawn. SetUp must fill the game data before
// SpawnedPlayer builds the match, and tests that change the mode or the camera type also do so
// before that call. Reports and the body are there as soon as GetDamage returns, while removal,
// fading and respawn need frames to pass. Times are therefore checked just before and just after
// each limit.
class PlayerDeathTest : public test::DamageTest {
protected:
    void SetUp() override {
        DamageTest::SetUp();
        UsePlayerTemplate(PlayerTemplate());
        data->PlayerRespawnTime = 3;
        data->gameModes.resize(1);
        data->gameModes[0].gameMode = GameMode::TDM;
    }
    zr_PlayerHealthManager* SpawnedPlayer() {
        match = Match(GameMode::TDM);
        // EXPECT rather than ASSERT, since gtest's fatal assertions can't be used in a function
        // that returns a value. A caller that must not go on with a null player checks the result
        // itself.
        EXPECT_TRUE(match->SpawnPlayer(Team::Team1));
        Tick();
        return match->LocalPlayer()->GetComponent<zr_PlayerHealthManager>();
    }
    // A bot's grenade going off a metre to the player's right.
    static DamageData GrenadeKill(const zr_PlayerHealthManager& player) {
        DamageData d;
        d.Damage = 150;
        d.From = "Bot_1";
        d.Cause = DamageCause::Bot;
        d.GunID = 10;
        // Direction holds a point in the world, not a unit vector: it is where the blast was. The
        // body is thrown away from it, so a point at +x gives the hips a negative x velocity.
        d.Direction = player.transform().position() + glm::vec3(1, 0.5f, 0);
        return d;
    }
    static GameObject* Named(const char* name) { return GameObject::Find(name); }
    zr_GameManager* match = nullptr;
};

TEST_F(PlayerDeathTest, AKillIsReportedTheBodyFallsAndThePlayerComesBackAfterTheRespawnTime) {
    zr_PlayerHealthManager* player = SpawnedPlayer();
    ASSERT_NE(player, nullptr);
    // Kept to tell the first life's object from the next one. It is destroyed before the
    // comparison, so the pointer is only compared and never followed.
    GameObject* first = match->LocalPlayer();
    std::vector<zr_PlayerHealthManager::DeathReport> reports;
    // The subscription lasts as long as the returned object, so it is held in a local until the
    // end of the test. The same goes for the death event below.
    auto reported = zr_PlayerHealthManager::onLocalPlayerKilled().Scoped(
        [&](const zr_PlayerHealthManager::DeathReport& r) { reports.push_back(r); });
    int deathEvents = 0;
    auto died = zr_EventHandler::onLocalPlayerDeath().Scoped([&] { ++deathEvents; });

    DamageData kill = GrenadeKill(*player);
    player->GetDamage(kill);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Killer, "Bot_1");
    EXPECT_EQ(reports[0].Cause, DamageCause::Bot);
    EXPECT_EQ(reports[0].WeaponId, 10);
    EXPECT_EQ(deathEvents, 1);
    EXPECT_FALSE(match->IsLocalPlayerAlive());
    EXPECT_EQ(OfflineRoom::Current()->LocalPlayer().CustomProperties.GetInt(OfflineRoomProperties::DeathsKey),
              1);

    GameObject* body = Named("YOU");
    ASSERT_NE(body, nullptr);
    auto* camera = Named("KillCamera")->GetComponent<KillCamera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->isScreenShown());
    EXPECT_EQ(camera->target(), body);
    // The body and camera exist at once, but the player's object goes and physics moves the hips
    // only as frames run.
    Tick(3);
    EXPECT_EQ(Named("Player"), nullptr) << "the player's object goes, the body stays";
    Rigidbody* hips = body->GetComponent<zr_BodyPartManager>()->rigidBodys.front().Get();
    ASSERT_NE(hips, nullptr);
    EXPECT_FALSE(hips->isKinematic());
    EXPECT_LT(hips->velocity().x, -1) << "thrown away from the blast on its right";

    // At 60 frames a second the three ticks above already used 0.05 s, so this stops at about 1.98
    // s. The last third of the 3 s respawn time starts at 2 s, so the fade must still be 0.
    Run(2.0f - 4.0f / 60);
    EXPECT_EQ(camera->fade(), 0);
    Run(0.3f);
    EXPECT_GT(camera->fade(), 0) << "the screen fades out in the last third";
    // Brings the total to about 3.3 s, past the respawn time. By then the body and the kill camera
    // must be gone as well.
    Run(1.0f);
    EXPECT_TRUE(match->IsLocalPlayerAlive());
    EXPECT_NE(match->LocalPlayer(), first);
    EXPECT_EQ(Named("YOU"), nullptr);
    EXPECT_EQ(Named("KillCamera"), nullptr);
}

TEST_F(PlayerDeathTest, EachLifeWearsThePooledArmsAndBodyAgainWithoutThePoolGrowing) {
    const std::string arms = "Characters/Character_1/Arms/Character_1_Arms";
    const std::string bodyPath = "Characters/Character_1/Body/Character_1_Body";
    // The standard template gets the two loaders that dress the player in arms and a body. The
    // arms are hung under Eyes, which is where the test looks for them.
    nlohmann::json player = PlayerTemplate();
    player["components"].push_back({{"type", "CharacterLoader"}, {"_characterFirstPersonRoot", "Eyes"}});
    player["components"].push_back({{"type", "PlayerLoader"}});
    UsePlayerTemplate(player);
    engine->BeginBatch();
    auto* pool = GameObject::Create("SceneObjectPool")->AddComponent<SceneObjectPool>();
    for (const std::string& name : {arms, bodyPath}) {
        PoolableTemplate entry;
        entry.templateName = name;
        // A single copy of each is the point of the test: a life that failed to give its copy back
        // would leave the next one without any.
        entry.prewarmCount = 1;
        pool->PoolableTemplates.push_back(entry);
    }
    engine->EndBatch();
    // Starts before the first spawn, so that a pool warning from any of the lives is caught.
    LogCapture log;
    zr_PlayerHealthManager* health = SpawnedPlayer();
    Transform* eyes = match->LocalPlayer()->transform().Find("Eyes");
    ASSERT_EQ(eyes->children().size(), 1u);
    GameObject* firstArms = &eyes->children().front()->gameObject();
    for (int life = 1; life <= 3; ++life) {
        SCOPED_TRACE(life);
        DamageData kill = GrenadeKill(*health);
        health->GetDamage(kill);
        Run(3.5f);
        ASSERT_TRUE(match->IsLocalPlayerAlive());
        // Each respawn makes a new player object, so the health and the eyes are fetched again.
        // The old pointers belong to the life that just ended.
        health = match->LocalPlayer()->GetComponent<zr_PlayerHealthManager>();
        eyes = match->LocalPlayer()->transform().Find("Eyes");
        ASSERT_EQ(eyes->children().size(), 1u);
        EXPECT_EQ(&eyes->children().front()->gameObject(), firstArms) << "the same arms, back from the pool";
    }
    for (const std::string& name : {arms, bodyPath}) {
        const PoolableTemplate& entry = SceneObjectPool::Pool().at(name);
        // The one copy may be asleep or in use at this moment, so both lists are added together. A
        // sum of 2 would mean the pool grew, and 0 that a copy was lost.
        EXPECT_EQ(entry.sleepingObjects.size() + entry.endlessObjects.size(), 1u) << name;
    }
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "is not enough")) << log.Dump();
}

TEST_F(PlayerDeathTest, TheKillCameraFollowsTheKillerOrWatchesTheBodyAsTheGameDataSays) {
    struct Case {
        zr_GameData::KillCameraType type;
        bool watchesKiller;
    };
    for (const Case& c : {Case{zr_GameData::KillCameraType::OrbitTarget, true},
                          Case{zr_GameData::KillCameraType::ObserveDeath, false}}) {
        data->killCameraType = c.type;
        zr_PlayerHealthManager* player = SpawnedPlayer();
        GameObject* bot = GameObject::Create("Bot_1");
        bot->transform().SetPosition(player->transform().position() + glm::vec3(0, 0, 12));
        ZOLTPlayer record;
        record.Actor = bot;
        record.isRealPlayer = false;
        // Registers the bot under the same name that the killing damage carries in From, which is
        // how the camera can get from the report to an object to follow.
        match->OnRemoteActorChange("Bot_1", record, true);
        DamageData kill = GrenadeKill(*player);
        player->GetDamage(kill);
        auto* camera = Named("KillCamera")->GetComponent<KillCamera>();
        EXPECT_EQ(camera->target(), c.watchesKiller ? bot : Named("YOU"));
        // Long enough for the camera to turn, yet short of the 3 s respawn that would remove it. A
        // dot product above 0.9 means the target is within about 26 degrees of the view axis.
        Run(1);
        const glm::vec3 toTarget = camera->target()->transform().position() - camera->transform().position();
        EXPECT_GT(glm::dot(glm::normalize(toTarget), camera->transform().forward()), 0.9f)
            << "it turned to look";
        // The next case builds its own match and finds the camera and the body by name, so
        // leftovers from this one would be found instead. The tick lets the destruction take
        // effect.
        Object::Destroy(&match->gameObject());
        Object::Destroy(bot);
        Object::Destroy(&camera->gameObject());
        Object::Destroy(Named("YOU"));
        Tick();
    }
}

TEST_F(PlayerDeathTest, AModeThatSpawnsAfterTheRoundKeepsThePlayerDeadAndClearsTheBodyAfterFiveSeconds) {
    data->gameModes[0].onPlayerDie = OnPlayerDie::SpawnAfterRoundFinish;
    zr_PlayerHealthManager* player = SpawnedPlayer();
    DamageData kill = GrenadeKill(*player);
    player->GetDamage(kill);
    EXPECT_FALSE(Named("KillCamera")->GetComponent<KillCamera>()->isScreenShown());
    // The two runs straddle the five-second limit, at 4.9 s and 5.1 s. The second is also well
    // past the 3 s respawn time, so a player still dead shows that the time is ignored in this
    // mode.
    Run(4.9f);
    EXPECT_NE(Named("YOU"), nullptr);
    Run(0.2f);
    EXPECT_EQ(Named("YOU"), nullptr);
    EXPECT_FALSE(match->IsLocalPlayerAlive());
}

}  // namespace
}  // namespace zr
