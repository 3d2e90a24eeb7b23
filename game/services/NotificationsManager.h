// Two local reminders left with the device while the game is in the background: a morning one at
// 10 and an evening one at 20 o'clock, each at the next time the clock shows that hour. Made when
// the player leaves, withdrawn when the player comes back, never before the first main menu.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Event.h"
#include "game/storage/Singleton.h"

namespace zr {

class Scene;

enum class Notifications { GoodMorning = 0, GoodEvening = 1 };

class NotificationsManager {
public:
    static constexpr const char* MorningTitleLocalizationKey = "notifications.morning.title";
    static constexpr const char* MorningTextLocalizationKey = "notifications.morning.text";
    static constexpr const char* EveningTitleLocalizationKey = "notifications.evening.title";
    static constexpr const char* EveningTextLocalizationKey = "notifications.evening.text";
    static constexpr int MorningHour = 10;
    static constexpr int EveningHour = 20;
    static constexpr const char* ChannelID = "ChannelId";
    static constexpr const char* ChannelName = "Notifications";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr const char* SmallIcon = "icon_small";
    static constexpr const char* LargeIcon = "icon_large";

    static NotificationsManager& Instance() { return Singleton<NotificationsManager>::Instance(); }

    // Registers the channel and waits for the first main menu; also listens to the application's
    // background, foreground and quit notifications.
    void Init();
    bool IsInitialized() const { return _isInitialized; }

    void OnApplicationPause(bool paused);
    void OnApplicationQuit();

    // The next local time showing `borderHours` o'clock, keeping the current second of the minute.
    static DateTime CalculateDateTime(int borderHours, const DateTime& now);

private:
    void OnSceneLoaded(Scene& scene);
    void Initialize();
    void CreateReminderNotifications();
    void CreateNotification(Notifications type, const DateTime& fireTime);

    std::map<Notifications, std::pair<std::string, std::string>> _notificationData;
    bool _isInitialized = false;
    Subscription _sceneLoaded;
    Subscription _pause;
    Subscription _quitting;
};

}  // namespace zr
