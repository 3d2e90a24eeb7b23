// A scene component with one instance. Persistent singletons survive scene loads; a second copy
// is destroyed when it is created. Instance finds the copy in the scene or makes one (from the
// ResourceAttribute's template, or on a new object). Once the instance has been destroyed it is
// not made again in this process.
//
// Derived classes override Persistent() and, if they need Awake/OnDestroy, call the base first.
#pragma once

#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"
#include "game/storage/SingletonAttributes.h"

namespace zr {

template <class T>
class SingletonBehaviour : public Component {
public:
    static T* Instance() {
        auto& s = State();
        if (!s.created) CreateInstance();
        return s.instance.Get();
    }

    virtual bool Persistent() const = 0;

protected:
    // True for the copy that is the instance; a duplicate is already on its way out.
    bool IsInstance() const { return State().instance.Get() == this; }

    void Awake() override {
        auto& s = State();
        if (s.instance) {
            if (Persistent()) DontDestroyOnLoad(gameObject());
            if (!IsInstance()) Object::Destroy(&gameObject());
            return;
        }
        if (Persistent()) {
            CreateInstance();
            DontDestroyOnLoad(gameObject());
        }
    }

    void OnDestroy() override {
        // Only the instance's end counts; a discarded duplicate leaves the singleton alone.
        if (!IsInstance()) return;
        auto& s = State();
        s.created = false;
        s.destroyed = true;
    }

private:
    struct SingletonState {
        Handle<T> instance;
        bool created = false;
        bool destroyed = false;
    };

    static SingletonState& State() {
        static SingletonState* state = [] {
            auto* st = new SingletonState();
            StaticState::Register([] { State() = SingletonState(); });
            return st;
        }();
        return *state;
    }

    static void CreateInstance() {
        auto& s = State();
        if (s.destroyed) return;
        const std::string& type = TypeNameOf<T>();
        auto found = Engine::Current().FindObjectsOfType<T>();
        if (!found.empty()) {
            if (found.size() > 1) {
                Log::Warning("There is more than one instance of Singleton of type '" + type +
                             "'. Keeping the first one. Destroying the others.");
                for (std::size_t i = 1; i < found.size(); ++i) Object::Destroy(&found[i]->gameObject());
            }
            s.instance = found.front();
            found.front()->gameObject().SetActive(true);
        } else {
            GameObject* object = nullptr;
            std::string name = type;
            if constexpr (HasResourceAttribute<T>) {
                name = std::string(T::Resource.Name);
                object = Resources::Instantiate(name);
                if (!object) {
                    Log::Error("[SingletonBehaviour::CreateInstance] Failed to load resource '" + name +
                               "' for singleton of type '" + type + "'");
                    return;
                }
            } else {
                object = GameObject::Create(name);
            }
            object->SetName(name);
            if (!s.instance) {
                T* component = object->GetComponent<T>();
                if (!component) component = object->AddComponent<T>();
                s.instance = component;
            }
        }
        s.created = true;
        s.destroyed = false;
    }
};

}  // namespace zr
