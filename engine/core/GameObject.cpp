/*
 * Runs the life of a game object from creation to shutdown. Create hands ownership to the engine
 * and returns a raw pointer. Destruction has two stages: RequestDestroy marks and queues an object
 * with its components and subtree, and Shutdown later shuts the components down and destroys the
 * children. Attach and RequestDestroy both drop the remembered type lookups, which would otherwise
 * miss new components or return dying ones.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

namespace zr {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine& engine = Engine::Current();
    auto object = std::make_shared<GameObject>(std::move(name), &engine.scenes().activeScene());
    GameObject* raw = object.get();
    engine.Register(std::move(object));
    if (parent) {
        raw->_scene = parent->gameObject()._scene;
        // False keeps the local values, so a new object starts exactly at its parent's pose.
        raw->transform().SetParent(parent, false);
    }
    return raw;
}

GameObject* GameObject::Find(std::string_view name) {
    for (auto& object : Engine::Current().objects())
        if (object->name() == name && object->activeInHierarchy() && !object->IsDestroying()) return object.get();
    return nullptr;
}

GameObject::GameObject(std::string name, Scene* scene) : _name(std::move(name)), _scene(scene), _transform(*this) {}

GameObject::~GameObject() = default;

bool GameObject::IsAlive(const Component* component) { return !component->IsDestroying(); }

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) return;
    _activeSelf = active;
    Engine::Current().RefreshActive(*this);
}

Component* GameObject::AddComponent(std::shared_ptr<Component> component) {
    Component* raw = component.get();
    Attach(std::move(component));
    return raw;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
    component->_gameObject = this;
    Component* raw = component.get();
    _components.push_back(std::move(component));
    ComponentsChanged();
    Engine& engine = Engine::Current();
    // Inside a batch the object is only noted for later, once for each component attached, so
    // three components list it three times.
    if (engine._batchDepth > 0)
        engine._batchObjects.push_back(this);
    else
        raw->RefreshLive();
}

void GameObject::RequestDestroy() {
    _destroying = true;
    for (auto& c : _components) c->_destroying = true;
    ComponentsChanged();
    for (Transform* child : _transform.children()) child->gameObject().RequestDestroy();
    // Children queue themselves in the loop above, so they stand ahead of their parent.
    Engine::Current().QueueDestroy(shared_from_this());
}

void GameObject::OnParentChanged() {
    if (Transform* parent = _transform.parent()) {
        // A child lives in its parent's scene.
        _scene = parent->gameObject()._scene;
    }
    Engine::Current().RefreshActive(*this);
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = _transform.parent();
    // Reads the parent's stored flag rather than walking up, so parents must be refreshed before
    // their children.
    _activeInHierarchy = _activeSelf && (!parent || parent->gameObject()._activeInHierarchy);
}

void GameObject::Shutdown() {
    _destroying = true;
    // Copies: OnDestroy handlers may add or remove components and children.
    auto components = _components;
    for (auto& c : components) c->Shutdown();
    auto children = _transform.children();
    for (Transform* child : children) Engine::Current().DestroyImmediate(child->gameObject());
}

}  // namespace zr
