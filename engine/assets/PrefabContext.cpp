/*
 * Stores reference paths with their callbacks during a build, then looks each path up from the
 * roots and passes the result to its callback; SetRoots must come before Resolve, or nothing is
 * found.
 */
#include "engine/assets/PrefabContext.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zr {

void PrefabContext::AddReference(std::string where, std::string path, std::function<bool(GameObject*)> bind) {
    _pending.push_back({std::move(where), std::move(path), std::move(bind)});
}

GameObject* PrefabContext::FindPath(const std::string& path) const {
    if (_roots.empty()) return nullptr;
    if (!_namedRoots) {
        if (path.empty() || path == ".") return _roots.front();
        Transform* t = _roots.front()->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    // With named roots, 'Door/Handle' tries 'Handle' under each root called 'Door' until one has
    // it, so a duplicate name does not end the search.
    for (GameObject* root : _roots) {
        if (root->name() != first) continue;
        if (slash == std::string::npos) return root;
        Transform* t = root->transform().Find(path.substr(slash + 1));
        if (t) return &t->gameObject();
    }
    return nullptr;
}

void PrefabContext::Resolve() {
    for (auto& p : _pending) {
        GameObject* target = FindPath(p.path);
        // Called even with a null target, which sets the handle to null.
        if (!p.bind(target))
            Log::Error("[Resources] " + p.where + " refers to '" + p.path + "', which was not found");
    }
    _pending.clear();
}

}  // namespace zr
