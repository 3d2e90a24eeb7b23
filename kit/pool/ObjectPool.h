// The match's pool of bullets and shot effects: named templates ("bullet", "blood", "decalc",
// "explosion", ...), each with copies made when the pool wakes. Instantiate hands out an idle
// copy at a pose, making one more when every copy is busy; a copy is idle again once it is
// inactive (Return, or its own PoolReturn). One pool per match scene.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Prefab;

class ObjectPool : public Component {
public:
    // The pool of the current scene, or null.
    static ObjectPool* Instance();

    // An active copy of the template `name` at the pose, under the pool; null (logged) for a
    // name the pool does not hold or a template that cannot be made.
    GameObject* Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation);
    // Puts a copy back: inactive, under the pool again.
    void Return(GameObject& copy);

    // Adds a template (scenes list theirs; tests add their own). `count` copies are made now.
    void AddTemplate(std::string name, std::string prefabPath, int count);
    bool Has(std::string_view name) const;
    int CopyCount(std::string_view name) const;
    int BusyCount(std::string_view name) const;

    // Fields: "pooledObjects": [{"name", "prefab" (resource path), "count"}].
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct Entry {
        std::string name;
        std::string path;
        std::shared_ptr<const Prefab> prefab;
        std::vector<Handle<GameObject>> copies;
        int prewarm = 0;
    };
    Entry* Find(std::string_view name);
    const Entry* Find(std::string_view name) const;
    GameObject* MakeCopy(Entry& entry);

    std::vector<Entry> _entries;
    bool _awake = false;
};

}  // namespace zr
