// References recorded while a prefab or scene is built, resolved once all its objects exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace zr {

class GameObject;

class PrefabContext {
public:
    // `roots` are the objects a reference path starts from: a prefab has one, a scene several
    // (then the first name of the path picks the root).
    void SetRoots(std::vector<GameObject*> roots, bool namedRoots = false) {
        _roots = std::move(roots);
        _namedRoots = namedRoots;
    }
    void AddReference(std::string where, std::string path, std::function<bool(GameObject*)> bind);
    // Binds every recorded reference; a path that finds nothing is logged.
    void Resolve();
    GameObject* FindPath(const std::string& path) const;

private:
    struct Pending {
        std::string where;
        std::string path;
        std::function<bool(GameObject*)> bind;
    };
    std::vector<GameObject*> _roots;
    bool _namedRoots = false;
    std::vector<Pending> _pending;
};

}  // namespace zr
