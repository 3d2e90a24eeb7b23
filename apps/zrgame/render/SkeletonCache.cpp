/*
 * Finds bones by name below a renderer's transform and keeps them per renderer. Each call to Bones
 * checks the kept entry through its handles before using it and otherwise searches again. The
 * returned reference points into the cache, so it serves for immediate use: a later call may
 * refill or drop that entry.
 */
#include "apps/zrgame/render/SkeletonCache.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace zr {
namespace {

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The root's own name is not tested.
Transform* FindBelow(Transform& root, const std::string& name) {
    for (int i = 0; i < root.childCount(); ++i) {
        Transform* child = root.GetChild(i);
        if (child->gameObject().name() == name) return child;
        if (Transform* found = FindBelow(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

bool SkeletonCache::StillValid(const Entry& entry, const MeshRenderer& renderer) const {
    // The map key is a bare address that a later renderer can reuse, so the owner is compared as
    // well.
    if (entry.owner.Get() != &renderer.gameObject()) return false;
    for (const auto& handle : entry.handles)
        if (!handle) return false;
    return true;
}

const std::vector<Transform*>& SkeletonCache::Bones(const MeshRenderer& renderer,
                                                    const std::vector<std::string>& names) {
    // Renderers come and go with the bots: forget those gone once the list grows.
    if (_entries.size() > 64) std::erase_if(_entries, [](const auto& kept) { return !kept.second.owner; });
    Entry& entry = _entries[&renderer];
    if (StillValid(entry, renderer) && entry.bones.size() == names.size()) return entry.bones;
    entry = {};
    entry.owner = &renderer.gameObject();
    for (const std::string& name : names) {
        Transform* bone = FindBelow(renderer.transform(), name);
        // A partial skeleton is not kept. With no bones stored, the size check fails next time and
        // the search runs again, which picks up bones added later.
        if (!bone) {
            entry.bones.clear();
            entry.handles.clear();
            return entry.bones;
        }
        entry.bones.push_back(bone);
        entry.handles.emplace_back(&bone->gameObject());
    }
    return entry.bones;
}

}  // namespace zr
