// Ready-made, inactive copies of scene objects loaded by resource path (the player's arms and
// body), handed out on request and taken back when the caller returns them or their lifetime
// runs out. Lifetimes run on the wall clock, so a paused game does not stop them; copies expire
// in the order they were handed out. The state is the class's: one pool component per scene
// holds the copies.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "game/weapons/PoolableTemplate.h"

namespace zr {

class FieldReader;

class SceneObjectPool : public Component {
public:
    // The templates by name (created empty on first use, cleared when the pool component goes).
    static std::map<std::string, PoolableTemplate, std::less<>>& Pool();

    // A copy at the origin, at a position, or at a pose with a lifetime (seconds; above 0
    // overrides the template's timeToLive, -1 or 0 keeps it). Null (logged) when the template
    // cannot be made.
    static GameObject* GetObjectFromPool(std::string_view name);
    static GameObject* GetObjectFromPool(std::string_view name, const glm::vec3& position);
    static GameObject* GetObjectFromPool(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                         double timeBeforeDestroy);
    // Returns one copy early: an endless copy sleeps at once; a timed copy stays in the active
    // queue, inactive, until the expiry pass reaches it.
    static void PushBackObject(GameObject* obj);
    static void PushBackAllObjects();
    static void AddItemToSleepingPool(std::string_view name);
    // The inner take: the item handed out, or nothing (logged) when the sleeping queue has no
    // usable copy.
    static std::optional<QueueItem> GetItemFromSleepingPool(std::string_view name, double timeBeforeDestroy);

    // Now on the wall clock, in milliseconds since the epoch.
    static std::int64_t Now();

    // Set in the scene; registered (and prewarmed) when the pool wakes.
    std::vector<PoolableTemplate> PoolableTemplates;

    // Fields: "PoolableTemplates": [{"templateName", "timeToLive", "prewarmCount"}].
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
};

}  // namespace zr
