// A template object tree loaded from JSON. Instantiating builds the objects and components,
// reads their fields, binds references, and only then runs Awake/OnEnable.
//
// Node format: {"name", "active", "tag", "layer", "persistent", "position", "rotation" (Euler
// degrees), "scale", "components": [{"type": "Name", ...fields}], "children": [nodes]}; a node
// with "prefab": "Path" instantiates that prefab there, with the node's name, transform, active
// flag and extra components applied on top.
#pragma once

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>

namespace zr {

class GameObject;
class Transform;

class Prefab {
public:
    Prefab(std::string path, std::shared_ptr<const nlohmann::json> root);

    const std::string& path() const { return _path; }
    const nlohmann::json& root() const { return *_root; }

    GameObject* Instantiate(Transform* parent = nullptr) const;
    GameObject* Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr) const;

private:
    std::string _path;
    std::shared_ptr<const nlohmann::json> _root;
};

}  // namespace zr
