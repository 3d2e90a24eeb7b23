/*
 * Loads a map marker from JSON and checks that its kind and properties can be read back by name.
 * It also covers a value of the wrong type and a marker that was not loaded at all.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/world/MapMarker.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class MapMarkerTest : public test::EngineTest {};

TEST_F(MapMarkerTest, PropertiesAreReadWithTheGamesOwnFieldNames) {
    auto fields = nlohmann::json::parse(
        R"({"kind": "LessThanSpawnPoint", "properties": {"TierNumber": 2, "BehaviourType": "Aggressive", "_threshold": "x"}})");
    GameObject* point = GameObject::Create("Reinforcement_0");
    auto* marker = point->AddComponent<MapMarker>();
    marker->Deserialize(FieldReader(fields, "Maps/Test.json"));
    fields = nullptr;  // the marker keeps its own copy

    EXPECT_EQ(marker->kind(), "LessThanSpawnPoint");
    // Starts at 5 so that a failed read which still wrote to it would be noticed.
    int tier = 0, threshold = 5;
    std::string behaviour;
    EXPECT_TRUE(marker->properties().Read("TierNumber", tier));
    EXPECT_TRUE(marker->properties().Read("BehaviourType", behaviour));
    EXPECT_EQ(tier, 2);
    EXPECT_EQ(behaviour, "Aggressive");
    // Created before the failing read so that it catches the message logged there.
    LogCapture log;
    EXPECT_FALSE(marker->properties().Read("_threshold", threshold));
    EXPECT_EQ(threshold, 5);
    EXPECT_TRUE(log.Contains("Maps/Test.json")) << "a wrong value names the map file: " << log.Dump();

    // Without Deserialize the properties are empty but can still be asked.
    auto* bare = GameObject::Create("Plain")->AddComponent<MapMarker>();
    EXPECT_FALSE(bare->properties().Has("TierNumber"));
}

}  // namespace
}  // namespace zr
