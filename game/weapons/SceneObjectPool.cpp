/*
 * Lends out prefab copies by template name and takes them back. Awake makes its own object the
 * container and prewarms the templates; GetObjectFromPool tops up an empty sleeping queue and then
 * takes from it; Update puts timed copies back to sleep once they expire. The static methods and
 * the component share one PoolState, so a copy returned through PushBackObject is found again by
 * its object name.
 */
#include "game/weapons/SceneObjectPool.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/StaticState.h"
#include "game/storage/FDebug.h"

namespace zr {
namespace {

struct PoolState {
    std::map<std::string, PoolableTemplate, std::less<>> pool;
    Handle<GameObject> container;
};

PoolState& State() {
    static PoolState* state = [] {
        auto* s = new PoolState();
        // The reset replaces the contents and keeps the allocation, so the pointer held by State
        // stays valid.
        StaticState::Register([s] { *s = PoolState(); });
        return s;
    }();
    return *state;
}

// Null until a pool has woken and once its object is gone; callers have to cope with that.
Transform* Container() {
    GameObject* container = State().container.Get();
    return container ? &container->transform() : nullptr;
}

}  // namespace

std::map<std::string, PoolableTemplate, std::less<>>& SceneObjectPool::Pool() { return State().pool; }

std::int64_t SceneObjectPool::Now() { return Clock::Now().UnixMilliseconds(); }

void SceneObjectPool::Deserialize(const FieldReader& in) {
    for (const FieldReader& entry : in.Array("PoolableTemplates")) {
        PoolableTemplate t;
        entry.Read("templateName", t.templateName);
        entry.Read("timeToLive", t.timeToLive);
        entry.Read("prewarmCount", t.prewarmCount);
        PoolableTemplates.push_back(std::move(t));
    }
}

void SceneObjectPool::Awake() {
    // Has to come before the prewarming below, which parents its copies under Container().
    State().container = &gameObject();
    for (const PoolableTemplate& t : PoolableTemplates) {
        // If two templates share a name, they share this entry: the later settings win, while both
        // prewarm counts are made.
        PoolableTemplate& entry = Pool()[t.templateName];
        entry.templateName = t.templateName;
        entry.timeToLive = t.timeToLive;
        entry.prewarmCount = t.prewarmCount;
        for (int i = 0; i < t.prewarmCount; ++i) AddItemToSleepingPool(t.templateName);
    }
}

void SceneObjectPool::OnDestroy() {
    // Only the pool that is the current container clears the state, so an older pool going away
    // does not wipe the copies of a newer one.
    if (State().container.Get() == &gameObject()) State() = PoolState();
}

void SceneObjectPool::AddItemToSleepingPool(std::string_view name) {
    auto prefab = Resources::LoadPrefab(name);
    if (!prefab) {
        FDebug::LogError("[SceneObjectPool::AddItemToSleepingPool] Object with name " + std::string(name) + " is null");
        return;
    }
    // Made in a batch and put to sleep before it closes, so a sleeping copy never wakes.
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    GameObject* copy = prefab->Instantiate(Container());
    if (copy) {
        // The name is the way back: PushBackObject looks up the template by the object's name, so
        // a renamed copy no longer finds its queue.
        copy->SetName(std::string(name));
        copy->SetActive(false);
    }
    engine.EndBatch();
    if (!copy) return;
    // A name that no template registered gets an entry here with timeToLive 0, so its copies are
    // endless unless the caller passes a lifetime.
    auto it = Pool().find(name);
    if (it == Pool().end()) {
        PoolableTemplate entry;
        entry.templateName = std::string(name);
        it = Pool().emplace(std::string(name), std::move(entry)).first;
    }
    it->second.sleepingObjects.push_back({copy, 0});
}

GameObject* SceneObjectPool::GetObjectFromPool(std::string_view name) {
    return GetObjectFromPool(name, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f), -1);
}

GameObject* SceneObjectPool::GetObjectFromPool(std::string_view name, const glm::vec3& position) {
    return GetObjectFromPool(name, position, glm::quat(1.0f, 0.0f, 0.0f, 0.0f), -1);
}

GameObject* SceneObjectPool::GetObjectFromPool(std::string_view name, const glm::vec3& position,
                                               const glm::quat& rotation, double timeBeforeDestroy) {
    const std::string head = "[SceneObjectPool::GetObjectFromPool] Object with name " + std::string(name);
    auto it = Pool().find(name);
    if (it == Pool().end()) {
        FDebug::LogWarning(head + " not present in dictionary");
        AddItemToSleepingPool(name);
    } else if (it->second.sleepingObjects.empty()) {
        FDebug::LogWarning(head + " is not enough");
        AddItemToSleepingPool(name);
    }
    std::optional<QueueItem> item = GetItemFromSleepingPool(name, timeBeforeDestroy);
    // A sleeping copy someone destroyed is logged and dropped; the caller still gets a live copy
    // (a fresh one when no other sleeps), never the dead one.
    for (auto entry = Pool().find(name); !item && entry != Pool().end(); entry = Pool().find(name)) {
        // Each failed take has already removed one dead copy, so the loop makes progress. With
        // three dead copies ahead of a live one, the take above and two passes fail, and the third
        // pass succeeds.
        if (entry->second.sleepingObjects.empty()) {
            AddItemToSleepingPool(name);
            if (entry->second.sleepingObjects.empty()) break;  // the template cannot be made
        }
        item = GetItemFromSleepingPool(name, timeBeforeDestroy);
    }
    GameObject* copy = item ? item->pooledObject.Get() : nullptr;
    if (copy) copy->transform().SetPositionAndRotation(position, rotation);
    return copy;
}

std::optional<QueueItem> SceneObjectPool::GetItemFromSleepingPool(std::string_view name, double timeBeforeDestroy) {
    const std::string head = "[SceneObjectPool::GetItemFromSleepingPool] " + std::string(name);
    auto it = Pool().find(name);
    if (it == Pool().end() || it->second.sleepingObjects.empty()) {
        FDebug::LogError(head + " queueItem is null");
        return std::nullopt;
    }
    PoolableTemplate& entry = it->second;
    // Taken from the front while returned copies join at the back, so the copy that has slept
    // longest is used first.
    QueueItem item = entry.sleepingObjects.front();
    entry.sleepingObjects.pop_front();
    if (!item.pooledObject) {
        FDebug::LogError(head + " queueItem.pooledObject is null");
        return std::nullopt;
    }
    // With a template lifetime of 5 s, a caller's 2 sets the expiry 2000 ms from now, and -1 sets
    // it 5000 ms from now.
    const double lifetime = timeBeforeDestroy > 0 ? timeBeforeDestroy : entry.timeToLive;
    if (lifetime > 0) {
        item.destroyTime = Now() + static_cast<std::int64_t>(lifetime * 1000.0);
        entry.activeObjects.push_back(item);
    } else {
        item.destroyTime = 0;
        entry.endlessObjects.push_back(item);
    }
    item.pooledObject->SetActive(true);
    return item;
}

// Looks only at the front of each active queue, so a 10 s copy handed out first holds back a 2 s
// copy handed out after it until the first has gone.
void SceneObjectPool::Update() {
    const std::int64_t now = Now();
    for (auto& [name, entry] : Pool())
        while (!entry.activeObjects.empty() && entry.activeObjects.front().destroyTime <= now)
            entry.PushActiveItemToSleepItemsQueue(Container());
}

void SceneObjectPool::PushBackObject(GameObject* obj) {
    Transform* container = Container();
    // Without a live container there is nowhere to put the copy, so the call leaves the object as
    // it is.
    if (!container || !obj) return;
    obj->SetActive(false);
    obj->transform().SetParent(container);
    auto it = Pool().find(obj->name());
    // An object whose name matches no template has still been deactivated and moved under the
    // container, but joins no queue.
    if (it == Pool().end()) return;
    PoolableTemplate& entry = it->second;
    auto endless = std::find_if(entry.endlessObjects.begin(), entry.endlessObjects.end(),
                                [&](const QueueItem& i) { return i.pooledObject.Get() == obj; });
    if (endless != entry.endlessObjects.end()) {
        entry.PushEndlessItemToSleepItemsQueue(*endless, container);
        return;
    }
    // A zero time counts as expired in Update, which moves the copy to sleep once it reaches the
    // front. Until then it cannot be handed out again.
    for (QueueItem& item : entry.activeObjects)
        if (item.pooledObject.Get() == obj) item.destroyTime = 0;
}

void SceneObjectPool::PushBackAllObjects() {
    for (auto& [name, entry] : Pool()) {
        // Pointers are gathered first because PushBackObject erases from endlessObjects, which
        // would invalidate an iterator walking it. Copies that are gone come out null and are
        // ignored there.
        std::vector<GameObject*> endless, active;
        for (auto it = entry.endlessObjects.rbegin(); it != entry.endlessObjects.rend(); ++it)
            endless.push_back(it->pooledObject.Get());
        for (const QueueItem& item : entry.activeObjects) active.push_back(item.pooledObject.Get());
        for (GameObject* obj : endless) PushBackObject(obj);
        for (GameObject* obj : active) PushBackObject(obj);
    }
}

}  // namespace zr
