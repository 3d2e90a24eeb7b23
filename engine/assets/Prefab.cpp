/*
 * Turns a JSON node tree into live game objects. Instantiate opens an engine batch, then BuildNode
 * creates each object, applies its fields, adds its components and recurses into the children,
 * while references met on the way are only recorded. They are bound once the tree is complete and
 * before the batch ends, first those of the outer prefab and then those of nested ones. Each
 * nested prefab has its own context, so its paths start at its own root.
 */
#include "engine/assets/Prefab.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/assets/internal/PrefabBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace zr {
namespace {

constexpr int kMaxNesting = 16;

void ApplyTransform(const FieldReader& node, Transform& t) {
    glm::vec3 v;
    glm::quat q;
    // Starts from the current value and sets it only when the field was read, so a node that
    // places a nested prefab with just a position keeps that prefab's rotation and scale.
    if (v = t.localPosition(); node.Read("position", v)) t.SetLocalPosition(v);
    if (q = t.localRotation(); node.Read("rotation", q)) t.SetLocalRotation(q);
    if (v = t.localScale(); node.Read("scale", v)) t.SetLocalScale(v);
}

void ApplyObjectFields(const FieldReader& node, GameObject& object) {
    std::string text;
    if (node.Read("name", text)) object.SetName(text);
    if (node.Read("tag", text)) object.SetTag(text);
    int layer = object.layer();
    if (node.Read("layer", layer)) object.SetLayer(layer);
    ApplyTransform(node, object.transform());
    bool active = true;
    if (node.Read("active", active)) object.SetActive(active);
    bool persistent = false;
    // Ignored for an object with a parent, and a false here does not undo a true already applied
    // by a nested prefab's own node.
    if (node.Read("persistent", persistent) && persistent && !object.transform().parent())
        Engine::Current().scenes().DontDestroyOnLoad(object);
}

void AddComponents(const FieldReader& node, GameObject& object) {
    for (const FieldReader& entry : node.Array("components")) {
        std::string type;
        if (!entry.Read("type", type)) {
            Log::Error("[Resources] " + entry.Describe("type") + " is missing; component skipped");
            continue;
        }
        auto component = ComponentRegistry::Create(type);
        if (!component) continue;
        Component* raw = object.AddComponent(std::move(component));
        ComponentRegistry::Load(type, *raw, entry);
    }
}

}  // namespace

GameObject* PrefabBuilder::BuildNode(const nlohmann::json& node, Transform* parent, const std::string& file,
                                     PrefabContext& context, int depth) {
    FieldReader reader(node, file, {}, &context);
    GameObject* object = nullptr;
    std::string nested;
    if (reader.Read("prefab", nested)) {
        // Depth grows only when a prefab names another, not with children, so this stops a prefab
        // that includes itself, directly or through others.
        if (depth >= kMaxNesting) {
            Log::Error("[Resources] " + file + ": prefabs nested too deep at '" + nested + "'");
            return nullptr;
        }
        auto json = Resources::LoadJson(nested);
        if (!json) {
            Log::Error("[Resources] " + file + ": prefab '" + nested + "' not found");
            return nullptr;
        }
        // FieldReaders only point into the JSON, so the builder holds on to the tree in case the
        // cache is cleared meanwhile.
        _keepAlive.push_back(json);
        auto inner = std::make_unique<PrefabContext>();
        object = BuildNode(*json, parent, nested, *inner, depth + 1);
        if (!object) return nullptr;
        inner->SetRoots({object});
        _nested.push_back(std::move(inner));
    } else {
        std::string name = "GameObject";
        reader.Read("name", name);
        object = GameObject::Create(name, parent);
    }
    // For a nested prefab this is a second pass: its own node was applied in the recursive call,
    // and the outer node now overrides the fields it names. Components and children added here
    // record their references in the outer context.
    ApplyObjectFields(reader, *object);
    AddComponents(reader, *object);
    for (const FieldReader& child : reader.Array("children"))
        BuildNode(child.node(), &object->transform(), file, context, depth);
    return object;
}

void PrefabBuilder::ResolveAll() {
    for (auto& context : _nested) context->Resolve();
    _nested.clear();
}

Prefab::Prefab(std::string path, std::shared_ptr<const nlohmann::json> root)
    : _path(std::move(path)), _root(std::move(root)) {}

GameObject* Prefab::Instantiate(Transform* parent) const {
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    PrefabBuilder builder;
    PrefabContext context;
    GameObject* object = builder.BuildNode(*_root, parent, _path, context);
    if (object) {
        context.SetRoots({object});
        context.Resolve();
    }
    builder.ResolveAll();
    engine.EndBatch();
    return object;
}

GameObject* Prefab::Instantiate(const glm::vec3& position, const glm::quat& rotation, Transform* parent) const {
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    GameObject* object = Instantiate(parent);
    // The batch opened above encloses the inner one, so the placement is done before the outer
    // EndBatch.
    if (object) object->transform().SetPositionAndRotation(position, rotation);
    engine.EndBatch();
    return object;
}

}  // namespace zr
