// The bones a skinned mesh bends with: found once by name among the descendants of the
// renderer's object and kept while that renderer and every bone live.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"

namespace zr {

class GameObject;
class MeshRenderer;
class Transform;

class SkeletonCache {
public:
    // The bones in the order of `names`; empty when one of them is missing.
    const std::vector<Transform*>& Bones(const MeshRenderer& renderer, const std::vector<std::string>& names);

private:
    struct Entry {
        Handle<GameObject> owner;
        std::vector<Handle<GameObject>> handles;
        std::vector<Transform*> bones;
    };
    bool StillValid(const Entry& entry, const MeshRenderer& renderer) const;

    std::unordered_map<const MeshRenderer*, Entry> _entries;
};

}  // namespace zr
