// Completed missions per map, as the profile keeps them.
#include <gtest/gtest.h>

#include "engine/core/LogCapture.h"
#include "engine/prefs/Prefs.h"
#include "game/match/MissionManager.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using MissionManagerTest = test::EngineTest;

// Feeds completed-mission lists to MissionManager as raw Prefs text and reads them back, both as
// parsed numbers and as the stored string. A map's list sits under "MN" plus the map's index, with
// a semicolon after each number. Loading drops empty pieces, pieces that are not numbers and
// repeats, so "4;x;1;4;" gives 4 and then 1, in stored order.
TEST_F(MissionManagerTest, StoredListsLoadEveryNumberOncePassingOverEmptyPieces) {
    Prefs::SetString("MN0", "2;;5;");
    Prefs::SetString("MN3", "4;x;1;4;");
    EXPECT_EQ(MissionManager::GetCompleteMissions(0), (std::vector<int>{2, 5}));
    EXPECT_EQ(MissionManager::GetCompleteMissions(1), std::vector<int>{});
    EXPECT_EQ(MissionManager::GetCompleteMissions(3), (std::vector<int>{4, 1}));
    EXPECT_EQ(MissionManager::GetCompleteMissions(4), std::vector<int>{}) << "no such map";
}

TEST_F(MissionManagerTest, AMissionIsRecordedOnceInCompletionOrder) {
    Prefs::SetString("MN1", "2;;5;");
    MissionManager::CompleteMission(1, 0);
    MissionManager::CompleteMission(1, 5);  // a valiant replay of a completed mission
    MissionManager::CompleteMission(1, 0);
    MissionManager::CompleteMission(2, 0);
    // The new number is appended to the text as it stands, so the empty piece between 2 and 5
    // survives recording.
    EXPECT_EQ(Prefs::GetString("MN1"), "2;;5;0;");
    EXPECT_EQ(Prefs::GetString("MN2"), "0;");
    EXPECT_EQ(MissionManager::GetCompleteMissions(1), (std::vector<int>{2, 5, 0}));
    LogCapture log;
    MissionManager::CompleteMission(7, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "No map 7"));
    EXPECT_FALSE(Prefs::HasKey("MN7"));
}

}  // namespace
}  // namespace zr
