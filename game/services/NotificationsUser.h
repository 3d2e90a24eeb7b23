// Hooks for scene components that notify the player; the game has no notifications of this kind yet.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class NotificationsUser : public Component {
public:
    virtual void NotifyUser() {}
    virtual void Dispose() {}
};

class DataCollectionNotifications : public NotificationsUser {
public:
    void NotifyUser() override {}
    void StartRequest() {}
};

}  // namespace zr
