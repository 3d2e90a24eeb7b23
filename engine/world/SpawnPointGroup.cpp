/*
 * Lists the spawn points of a container and finds containers in a map by kind and index.
 */
#include "engine/world/SpawnPointGroup.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"

namespace zr {

std::vector<Transform*> SpawnPointGroup::points() const {
    std::vector<Transform*> out;
    // Only the child's own flag is tested, so an inactive parent does not hide its points.
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf()) out.push_back(child);
    return out;
}

std::vector<SpawnPointGroup*> SpawnPointGroup::FindAll(const GameObject& root) {
    return root.GetComponentsInChildren<SpawnPointGroup>(true);
}

SpawnPointGroup* SpawnPointGroup::Find(const GameObject& root, std::string_view kind, int index) {
    // Any negative index accepts every container of the kind; index 2 passes over one numbered 1.
    for (SpawnPointGroup* group : FindAll(root))
        if (group->kind() == kind && (index < 0 || group->index() == index)) return group;
    return nullptr;
}

void SpawnPointGroup::Deserialize(const FieldReader& in) {
    in.Read("kind", _kind);
    in.Read("index", _index);
}

}  // namespace zr
