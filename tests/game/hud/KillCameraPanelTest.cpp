// The kill camera's panel: who killed the player, with what, and the killer's health.
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/bots/BotController.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/gunplay/damage/zr_PlayerHealthManager.h"
#include "game/hud/KillCameraPanel.h"
#include "game/match/RoomMember.h"
#include "tests/support/BotArena.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// RegisterGameTypes runs before the template is instantiated, and the panel is found once in
// SetUp, so every test starts with a live panel that can hear the death event.
class KillCameraPanelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterGameTypes();
        panel = Resources::Instantiate("Characters/KillCamera")->GetComponent<KillCameraPanel>();
        ASSERT_NE(panel, nullptr);
    }
    KillCameraPanel* panel = nullptr;
};

// Nothing here calls the panel. Raising the static death event is what fills its labels, and they
// are read with no frame in between, so the handler has to write them during Raise. The mark after
// the name is cut from both labels: "Bot_3 (die)" becomes "Bot_3".
TEST_F(KillCameraPanelTest, TheLocalPlayersDeathNamesTheKillerWithoutItsDeathMarkAndTheWeaponInCapitals) {
    zr_PlayerHealthManager::DeathReport report;
    report.Killer = "Bot_3 (die)";
    report.WeaponId = 4;
    zr_PlayerHealthManager::onLocalPlayerKilled().Raise(report);
    EXPECT_EQ(panel->KillerLine->text(), "Killed by Bot_3");
    EXPECT_EQ(panel->Spectating->text(), "Bot_3");
    EXPECT_EQ(panel->WeaponName->text(), "WASP SMG");
    EXPECT_EQ(panel->WeaponIcon->sprite(), "Icons/Weapons/Weapon_4");
    EXPECT_EQ(panel->Health->text(), "0") << "no one of that name in the match";
}

class KillCameraBotTest : public test::BotArena {};

// The report carries a name and no health, so the panel has to look the killer up among the
// match's members and read its health from there.
TEST_F(KillCameraBotTest, ABotKillerShowsTheHealthItHasLeft) {
    Build(GameMode::FFA, {.withRules = false, .stubBots = true});
    BotController* bot = SpawnBot({5, 0, 5}, 0, Team::None, false);
    ASSERT_NE(bot, nullptr);
    // A fraction above one half tells rounding down from rounding to nearest: 63.7 must give "63",
    // not "64".
    bot->HealthController->Health->SetValue(63.7f);
    auto* panel = Resources::Instantiate("Characters/KillCamera")->GetComponent<KillCameraPanel>();
    ASSERT_NE(panel, nullptr);
    zr_PlayerHealthManager::DeathReport report;
    report.Killer = bot->RoomMember->Name;
    report.WeaponId = 8;
    zr_PlayerHealthManager::onLocalPlayerKilled().Raise(report);
    EXPECT_EQ(panel->Health->text(), "63") << "the bot's health, rounded down";
}

}  // namespace
}  // namespace zr
