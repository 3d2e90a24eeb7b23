/*
 * Checks how a spawn point group lists its points and how groups are looked up below a map object.
 * Group() builds a group whose points are its child objects, and the single test mixes groups
 * directly under the map with groups one level deeper. It then switches one point off and queries
 * by kind and index.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/world/SpawnPointGroup.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class SpawnPointGroupTest : public test::EngineTest {};

// The points are bare children named by kind and number, such as TeamOne_0, so a name in the
// result shows which child was listed.
SpawnPointGroup* Group(Transform* parent, const char* kind, int index, int points) {
    GameObject* object = GameObject::Create(kind, parent);
    auto* group = object->AddComponent<SpawnPointGroup>();
    group->SetKind(kind);
    group->SetIndex(index);
    for (int i = 0; i < points; ++i)
        GameObject::Create(std::string(kind) + "_" + std::to_string(i), &object->transform());
    return group;
}

TEST_F(SpawnPointGroupTest, ListsItsActivePointsInOrderAndIsFoundByKindAndIndex) {
    GameObject* map = GameObject::Create("Map");
    SpawnPointGroup* team = Group(&map->transform(), "TeamOne", -1, 3);
    // Switching off the middle child shows that the list skips it and keeps the order of the
    // others: 0, then 2.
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
    // Without an index the lookup finds the group whose index was set to -1.
    EXPECT_EQ(SpawnPointGroup::Find(*map, "TeamOne"), team);
    EXPECT_EQ(SpawnPointGroup::Find(*map, "Mission", 7), nullptr);
    EXPECT_EQ(SpawnPointGroup::Find(*map, "TeamTwo"), nullptr);
}

}  // namespace
}  // namespace zr
