// Whole bots in a small arena: they spawn after the delay, find each other, shoot and score.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "game/bots/BotController.h"
#include "game/bots/BotsManager.h"
#include "game/match/zr_GameManager.h"
#include "kit/killfeed/KillFeed.h"
#include "tests/support/BotArena.h"

namespace zr {
namespace {

class ArenaMatchTest : public test::BotArena {};

TEST_F(ArenaMatchTest, NineBotsSpawnAfterTheDelayAndKillEachOther) {
    LogCapture log;
    Build(GameMode::FFA);
    ASSERT_NE(manager->BotsManager(), nullptr);
    Run(4.9f);
    EXPECT_TRUE(manager->BotsManager()->Bots.empty());
    Run(0.2f);
    EXPECT_EQ(manager->BotsManager()->Bots.size(), 9u);
    Run(30.0f);
    int kills = 0;
    for (const auto& [id, stats] : manager->BotsManager()->StatsController->Stats()) kills += stats.Kills;
    EXPECT_GT(kills, 0);
    EXPECT_EQ(static_cast<int>(KillFeed::Messages().size()), kills);
    for (const auto& line : log.Lines())
        if (line.level != LogLevel::Info) ADD_FAILURE() << line.text;
}

}  // namespace
}  // namespace zr
