// A named object in a scene: a transform, a tag, a layer, an active flag and components.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace zr {

class Component;
class Scene;

class GameObject final : public Object {
public:
    // Creates an active object in the active scene, under `parent` when given.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // The first active object with this name, or null.
    static GameObject* Find(std::string_view name);

    // Only builds the object. Create also registers it with the engine and applies the parent, so
    // use that for objects that should take part in frames.
    GameObject(std::string name, Scene* scene);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer == _layer) return;
        _layer = layer;
        ++s_layerChanges;
    }
    // Counts every change of any object's layer, so physics looks for changed layers only after one.
    static std::uint64_t LayerChanges() { return s_layerChanges; }

    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    // Changes this object's own flag; under an inactive parent, activeInHierarchy stays false even
    // after SetActive(true).
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        // Outside a batch this calls RefreshLive before returning, so values the caller sets
        // through the returned pointer come too late for that call.
        Attach(std::move(component));
        return raw;
    }
    // Adds a component made elsewhere (the component registry builds them by type name).
    Component* AddComponent(std::shared_ptr<Component> component);

    // Lookups by type are remembered until a component is added, asked to go or removed, so a
    // per-frame GetComponent costs a short search instead of a dynamic_cast of every component.
    template <class T>
    T* GetComponent() const {
        const std::vector<void*>& found = Lookup<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        const std::vector<void*>& found = Lookup<T>();
        std::vector<T*> out;
        out.reserve(found.size());
        for (void* t : found) out.push_back(static_cast<T*>(t));
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto t = GetComponent<T>()) return t;
        for (Transform* child : _transform.children())
            if (auto t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (auto c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }
    // Changes whenever a component is added, asked to go or removed: what was found by type
    // before is still good while it stays the same.
    std::uint64_t componentsVersion() const { return _componentsVersion; }

private:
    friend class Transform;
    friend class Engine;
    friend class SceneManager;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        // Appends this object's matches before its children's, into one vector shared by the whole
        // recursion.
        for (auto t : GetComponents<T>()) out.push_back(t);
        for (Transform* child : _transform.children())
            child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    static bool IsAlive(const Component* component);
    // One key per type, for the lookups.
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    // Every live component that is a T, in order, as T* (kept as void*).
    template <class T>
    const std::vector<void*>& Lookup() const {
        const void* key = TypeKey<T>();
        for (const TypeLookup& lookup : _lookups)
            if (lookup.type == key) return lookup.found;
        TypeLookup& lookup = _lookups.emplace_back();
        lookup.type = key;
        for (auto& c : _components)
            if (T* t = dynamic_cast<T*>(c.get()); t && IsAlive(c.get())) lookup.found.push_back(t);
        return lookup.found;
    }
    void ComponentsChanged() {
        _lookups.clear();
        ++_componentsVersion;
    }
    void Attach(std::shared_ptr<Component> component);
    void RequestDestroy() override;
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    void Shutdown();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    inline static std::uint64_t s_layerChanges = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    Scene* _scene;
    Transform _transform;
    std::vector<std::shared_ptr<Component>> _components;
    struct TypeLookup {
        const void* type = nullptr;
        std::vector<void*> found;
    };
    mutable std::vector<TypeLookup> _lookups;
    std::uint64_t _componentsVersion = 0;
};

}  // namespace zr
