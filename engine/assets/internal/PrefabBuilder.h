// Builds object trees from prefab nodes; shared by prefabs and scenes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/PrefabContext.h"

namespace zr {

class GameObject;
class Transform;

class PrefabBuilder {
public:
    // Builds one node (and its children) under `parent`. References are recorded in `context`.
    GameObject* BuildNode(const nlohmann::json& node, Transform* parent, const std::string& file,
                          PrefabContext& context, int depth = 0);
    // Binds the references of every context used so far.
    void ResolveAll();

private:
    std::vector<std::unique_ptr<PrefabContext>> _nested;
    // Readers must outlive the references they recorded.
    std::vector<std::shared_ptr<const nlohmann::json>> _keepAlive;
};

}  // namespace zr
