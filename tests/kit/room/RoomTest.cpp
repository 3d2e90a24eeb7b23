// The offline room's properties: typed values by key, and a change event only on real changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/room/OfflineRoom.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class RoomTest : public test::EngineTest {};

TEST_F(RoomTest, PropertiesKeepTheirKindAndReportRealChangesOnly) {
    // Asks for 0 players to show that the limit is raised to 1.
    OfflineRoom& room = OfflineRoom::Create("Offline Room", 0, "Player");
    EXPECT_EQ(room.MaxPlayers(), 1) << "a room holds at least its player";
    EXPECT_EQ(OfflineRoom::Current(), &room);
    std::vector<std::string> changed;
    auto token = room.LocalPlayer().CustomProperties.Changed.Scoped([&](const std::string& key) { changed.push_back(key); });
    RoomProperties& player = room.LocalPlayer().CustomProperties;
    // Setting a key for the first time is a change even when the value is 0. The repeat is silent
    // and Add reports again, which makes two "Kills" entries in the list.
    player.Set("Kills", 0);
    player.Set("Kills", 0);
    EXPECT_EQ(player.Add("Kills", 2), 2);
    player.Set("Name", std::string("Player"));
    EXPECT_EQ(changed, (std::vector<std::string>{"Kills", "Kills", "Name"}));
    // A value of the wrong kind yields the caller's fallback, just as a missing key does, while a
    // whole number can be read as a float.
    EXPECT_EQ(player.GetInt("Name", -1), -1) << "a text is not a number";
    EXPECT_FLOAT_EQ(player.GetFloat("Kills"), 2.0f);
    EXPECT_EQ(player.GetString("Missing", "none"), "none");
    OfflineRoom::Leave();
    EXPECT_EQ(OfflineRoom::Current(), nullptr);
}

}  // namespace
}  // namespace zr
