#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/world/MapMarker.h"
#include "engine/world/SpawnPointGroup.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class SpawnPointGroupTest : public test::EngineTest {};

SpawnPointGroup* Group(Transform* parent, const char* kind, int index, int points) {
    GameObject* object = GameObject::Create(kind, parent);
    auto* group = object->AddComponent<SpawnPointGroup>();
    group->SetKind(kind);
    group->SetIndex(index);
    for (int i = 0; i < points; ++i) GameObject::Create(std::string(kind) + "_" + std::to_string(i), &object->transform());
    return group;
}

TEST_F(SpawnPointGroupTest, ListsItsActivePointsInOrderAndIsFoundByKindAndIndex) {
    GameObject* map = GameObject::Create("Map");
    SpawnPointGroup* team = Group(&map->transform(), "TeamOne", -1, 3);
    team->transform().GetChild(1)->gameObject().SetActive(false);
    GameObject* missions = GameObject::Create("Missions", &map->transform());
    Group(&missions->transform(), "Mission", 0, 2);
    SpawnPointGroup* second = Group(&missions->transform(), "Mission", 1, 4);

    auto points = team->points();
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0]->gameObject().name(), "TeamOne_0");
    EXPECT_EQ(points[1]->gameObject().name(), "TeamOne_2");
    EXPECT_EQ(SpawnPointGroup::FindAll(*map).size(), 3u);
    EXPECT_EQ(SpawnPointGroup::Find(*map, "Mission", 1), second);
    EXPECT_EQ(SpawnPointGroup::Find(*map, "TeamOne"), team);
    EXPECT_EQ(SpawnPointGroup::Find(*map, "Mission", 7), nullptr);
    EXPECT_EQ(SpawnPointGroup::Find(*map, "TeamTwo"), nullptr);
}

TEST_F(SpawnPointGroupTest, MarkerPropertiesAreReadWithTheGamesOwnFieldNames) {
    auto fields = nlohmann::json::parse(
        R"({"kind": "LessThanSpawnPoint", "properties": {"TierNumber": 2, "BehaviourType": "Aggressive", "_threshold": "x"}})");
    GameObject* point = GameObject::Create("Reinforcement_0");
    auto* marker = point->AddComponent<MapMarker>();
    marker->Deserialize(FieldReader(fields, "Maps/Test.json"));
    fields = nullptr;  // the marker keeps its own copy

    EXPECT_EQ(marker->kind(), "LessThanSpawnPoint");
    int tier = 0, threshold = 5;
    std::string behaviour;
    EXPECT_TRUE(marker->properties().Read("TierNumber", tier));
    EXPECT_TRUE(marker->properties().Read("BehaviourType", behaviour));
    EXPECT_EQ(tier, 2);
    EXPECT_EQ(behaviour, "Aggressive");
    LogCapture log;
    EXPECT_FALSE(marker->properties().Read("_threshold", threshold));
    EXPECT_EQ(threshold, 5);
    EXPECT_TRUE(log.Contains("Maps/Test.json")) << "a wrong value names the map file: " << log.Dump();

    auto* bare = GameObject::Create("Plain")->AddComponent<MapMarker>();
    EXPECT_FALSE(bare->properties().Has("TierNumber"));
}

}  // namespace
}  // namespace zr
