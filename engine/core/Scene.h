// A loaded scene: its name and the root objects that belong to it.
#pragma once

#include <string>
#include <vector>

namespace zr {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    std::string _name;
};

}  // namespace zr
