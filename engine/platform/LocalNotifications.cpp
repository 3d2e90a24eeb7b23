/*
 * Keeps channels and scheduled notifications in one shared in-memory state, without locking.
 * Sending appends an entry; entries leave through cancelling or through TakeDue, which the caller
 * polls with the current time.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <memory>

#include "engine/core/StaticState.h"

namespace zr {
namespace {

struct NotificationState {
    std::vector<NotificationChannel> channels;
    std::vector<ScheduledNotification> scheduled;
    int nextId = 1;
};

NotificationState& State() {
    static std::unique_ptr<NotificationState>* slot = [] {
        auto* s = new std::unique_ptr<NotificationState>(std::make_unique<NotificationState>());
        // Assigns into the existing object, so ids start at 1 again.
        StaticState::Register([] { State() = NotificationState(); });
        return s;
    }();
    return **slot;
}

}  // namespace

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto& channels = State().channels;
    auto it = std::find_if(channels.begin(), channels.end(), [&](auto& c) { return c.id == channel.id; });
    if (it != channels.end())
        *it = channel;
    else
        channels.push_back(channel);
}

int LocalNotifications::SendNotification(const LocalNotification& notification, const std::string& channelId) {
    // Cancelling does not rewind the counter, so a cancelled id is not handed out again before a
    // reset.
    int id = State().nextId++;
    State().scheduled.push_back({id, channelId, notification});
    return id;
}

void LocalNotifications::CancelAllNotifications() { State().scheduled.clear(); }

const std::vector<NotificationChannel>& LocalNotifications::channels() { return State().channels; }
const std::vector<ScheduledNotification>& LocalNotifications::scheduled() { return State().scheduled; }

std::vector<ScheduledNotification> LocalNotifications::TakeDue(const DateTime& now) {
    std::vector<ScheduledNotification> due;
    auto& scheduled = State().scheduled;
    for (auto& s : scheduled)
        if (s.notification.fireTime <= now) due.push_back(s);
    // Must use the same test as the loop above, or entries would be lost or delivered twice. With
    // fire times 5, 10 and 15 and now 10, the first two are returned and 15 stays.
    std::erase_if(scheduled, [&](auto& s) { return s.notification.fireTime <= now; });
    return due;
}

}  // namespace zr
