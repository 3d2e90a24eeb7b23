// The device's local-notification service: channels, one-shot notifications at a time, cancel
// all. This stand-in keeps what is scheduled, so tests (and the desktop client's log) can see it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"

namespace zr {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // 0 none, 2 low, 3 default, 4 high
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    DateTime fireTime;
    int style = 0;  // 0 none, 1 big picture, 2 big text
    bool autoCancel = false;
};

struct ScheduledNotification {
    int id;
    std::string channelId;
    LocalNotification notification;
};

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    // Returns the notification's id.
    static int SendNotification(const LocalNotification& notification, const std::string& channelId);
    static void CancelAllNotifications();

    static const std::vector<NotificationChannel>& channels();
    static const std::vector<ScheduledNotification>& scheduled();
    // Notifications whose time has come by `now`, removed from the schedule (the desktop shows them in its log).
    static std::vector<ScheduledNotification> TakeDue(const DateTime& now);
};

}  // namespace zr
