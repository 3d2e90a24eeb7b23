// A named object in a scene: a transform, a tag, a layer, an active flag and components.
#pragma once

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

// Owns its components and embeds its transform; the hierarchy itself is held by the transforms,
// which the searches below follow. Objects must be owned by a shared_ptr, because RequestDestroy
// calls shared_from_this.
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
    void SetLayer(int layer) { _layer = layer; }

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

    template <class T>
    T* GetComponent() const {
        // The cast lets T be a base class or interface as well as the exact type. The first match
        // in attach order wins, and components marked for destruction are skipped.
        for (auto& c : _components)
            if (auto t = dynamic_cast<T*>(c.get()); t && IsAlive(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto t = dynamic_cast<T*>(c.get()); t && IsAlive(c.get())) out.push_back(t);
        return out;
    }
    // Searches depth first, starting with this object, and returns the first match. Unless
    // includeInactive is set, an inactive object ends the search of its whole branch.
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
    // Starts at this object and walks up to the root, without regard to active flags.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &_transform; t; t = t->parent())
            if (auto c = t->gameObject().GetComponent<T>()) return c;
        return nullptr;
    }
    // The unfiltered list: unlike GetComponents, it can still hold components marked for
    // destruction.
    const std::vector<std::shared_ptr<Component>>& components() const { return _components; }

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

    // Defined in the .cpp, where Component is a complete type; here it is only forward declared.
    static bool IsAlive(const Component* component);
    void Attach(std::shared_ptr<Component> component);
    void RequestDestroy() override;
    void OnParentChanged();
    void RefreshActiveInHierarchy();
    void Shutdown();

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    // Cached result of _activeSelf combined with the parent's flag, recomputed by
    // RefreshActiveInHierarchy. It starts true because a new object is active and has no parent.
    bool _activeInHierarchy = true;
    Scene* _scene;
    Transform _transform;
    // Declared after _transform, so these references are released before the transform is
    // destroyed.
    std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace zr
