/*
 * Hands out copies of named templates and takes them back by switching them off instead of
 * destroying them. Each entry holds a template's path, its prefab once loaded and handles to its
 * copies; a copy counts as idle simply while it is inactive. Instantiate reuses the first idle
 * copy or has MakeCopy add one, so a pool grows with demand and has no upper limit. Templates
 * known before Awake are prewarmed there, later ones in AddTemplate.
 */
#include "kit/pool/ObjectPool.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

Handle<ObjectPool>& Slot() {
    static Handle<ObjectPool> slot;
    return slot;
}

}  // namespace

ObjectPool* ObjectPool::Instance() { return Slot().Get(); }

void ObjectPool::Deserialize(const FieldReader& in) {
    for (const FieldReader& item : in.Array("pooledObjects")) {
        Entry entry;
        item.Read("name", entry.name);
        item.Read("prefab", entry.path);
        item.Read("count", entry.prewarm);
        _entries.push_back(std::move(entry));
    }
}

void ObjectPool::Awake() {
    Slot() = this;
    _awake = true;
    // An entry's prewarming stops at the first failed copy, so a template that cannot load logs
    // one error here instead of one per copy.
    for (Entry& entry : _entries)
        for (int i = 0; i < entry.prewarm; ++i)
            if (!MakeCopy(entry)) break;
}

void ObjectPool::OnDestroy() {
    // A later pool may have taken the slot in its own Awake; only the holder clears it.
    if (Slot() == this) Slot().Reset();
}

void ObjectPool::AddTemplate(std::string name, std::string prefabPath, int count) {
    Entry entry{std::move(name), std::move(prefabPath), nullptr, {}, count};
    _entries.push_back(std::move(entry));
    if (_awake)
        for (int i = 0; i < count; ++i)
            if (!MakeCopy(_entries.back())) break;
}

// The first entry of a name wins, so a second template under the same name is never handed out.
ObjectPool::Entry* ObjectPool::Find(std::string_view name) {
    for (Entry& entry : _entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

const ObjectPool::Entry* ObjectPool::Find(std::string_view name) const {
    for (const Entry& entry : _entries)
        if (entry.name == name) return &entry;
    return nullptr;
}

bool ObjectPool::Has(std::string_view name) const { return Find(name) != nullptr; }

int ObjectPool::CopyCount(std::string_view name) const {
    const Entry* entry = Find(name);
    return entry ? static_cast<int>(entry->copies.size()) : 0;
}

int ObjectPool::BusyCount(std::string_view name) const {
    const Entry* entry = Find(name);
    int busy = 0;
    // Handles of destroyed copies stay in the list until Instantiate prunes them, hence the null
    // test.
    if (entry)
        for (const auto& copy : entry->copies) busy += copy && copy->activeSelf() ? 1 : 0;
    return busy;
}

GameObject* ObjectPool::MakeCopy(Entry& entry) {
    // Loaded on first need and kept; after a failure the next request tries again.
    if (!entry.prefab) entry.prefab = Resources::LoadPrefab(entry.path);
    if (!entry.prefab) {
        Log::Error("[ObjectPool] The template of '" + entry.name + "' (\"" + entry.path + "\") cannot be loaded");
        return nullptr;
    }
    // Made inside a batch and switched off before it closes, so an idle copy never wakes.
    Engine& engine = Engine::Current();
    engine.BeginBatch();
    GameObject* copy = entry.prefab->Instantiate(&transform());
    if (copy) {
        copy->SetName(entry.name);
        copy->SetActive(false);
        entry.copies.emplace_back(copy);
    }
    // Reached with a null copy as well, so the batch is closed either way.
    engine.EndBatch();
    return copy;
}

GameObject* ObjectPool::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation) {
    Entry* entry = Find(name);
    if (!entry) {
        Log::Warning("[ObjectPool::Instantiate] No pooled object named '" + std::string(name) + "'");
        return nullptr;
    }
    GameObject* copy = nullptr;
    // Must come before the search, which dereferences handles without testing them.
    std::erase_if(entry->copies, [](const Handle<GameObject>& c) { return !c; });
    for (auto& candidate : entry->copies)
        if (!candidate->activeSelf()) {
            copy = candidate.Get();
            break;
        }
    if (!copy) copy = MakeCopy(*entry);
    if (!copy) return nullptr;
    if (copy->transform().parent() != &transform()) copy->transform().SetParent(&transform());
    // Placed while still inactive, so whatever wakes in SetActive finds the final position. The
    // scale is reset because the last user may have changed it.
    copy->transform().SetPositionAndRotation(position, rotation);
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    copy->SetActive(true);
    return copy;
}

// The copy never left its entry's list, so being inactive is all that makes it available again.
void ObjectPool::Return(GameObject& copy) {
    copy.SetActive(false);
    if (copy.transform().parent() != &transform()) copy.transform().SetParent(&transform());
}

}  // namespace zr
