/*
 * Moves pooled copies from the handed-out lists to the sleeping queue. Both list-specific methods
 * remove the item from their own list first and then share PushToSleepItemsQueue, so a copy sits
 * in one list at a time.
 */
#include "game/weapons/PoolableTemplate.h"

#include <algorithm>

namespace zr {

void PoolableTemplate::PushToSleepItemsQueue(QueueItem item, Transform* container) {
    GameObject* copy = item.pooledObject.Get();
    if (!copy) return;
    copy->SetActive(false);
    if (container) copy->transform().SetParent(container);
    copy->transform().SetLocalScale(glm::vec3(1.0f));
    sleepingObjects.push_back(std::move(item));
}

void PoolableTemplate::PushActiveItemToSleepItemsQueue(Transform* container) {
    if (activeObjects.empty()) return;
    QueueItem item = activeObjects.front();
    activeObjects.pop_front();
    PushToSleepItemsQueue(std::move(item), container);
}

void PoolableTemplate::PushEndlessItemToSleepItemsQueue(const QueueItem& item, Transform* container) {
    auto it = std::find_if(endlessObjects.begin(), endlessObjects.end(),
                           [&](const QueueItem& i) { return i.pooledObject == item.pooledObject; });
    if (it == endlessObjects.end()) return;
    // Copied out before the erase, because the iterator, and `item` when PushBackObject passes an
    // element of this vector, refer to what is being removed.
    QueueItem taken = *it;
    endlessObjects.erase(it);
    PushToSleepItemsQueue(std::move(taken), container);
}

}  // namespace zr
