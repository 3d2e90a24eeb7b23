// One template of the scene-object pool: the resource it copies, the default lifetime of a copy
// handed out, how many copies to make up front, and its copies: handed out for good (endless),
// handed out with a lifetime (active, in the order handed out) and asleep, ready to hand out.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "game/weapons/QueueItem.h"

namespace zr {

class Transform;

struct PoolableTemplate {
    std::string templateName;  // resource path; also the name of every copy
    double timeToLive = 0;     // seconds; 0 or less: no lifetime
    int prewarmCount = 0;
    std::vector<QueueItem> endlessObjects;
    std::deque<QueueItem> activeObjects;
    std::deque<QueueItem> sleepingObjects;

    // Puts a copy to sleep: inactive, under `container`, scale 1; a copy that is gone is dropped.
    void PushToSleepItemsQueue(QueueItem item, Transform* container);
    // The oldest timed copy goes to sleep.
    void PushActiveItemToSleepItemsQueue(Transform* container);
    void PushEndlessItemToSleepItemsQueue(const QueueItem& item, Transform* container);
};

}  // namespace zr
