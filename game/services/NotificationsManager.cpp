/*
 * Schedules the two reminders when the player leaves and cancels them on return. Init subscribes
 * to scene, pause and quit events; the first MainMenu scene fills _notificationData with localized
 * texts, and until then pause and quit do nothing. After that, leaving cancels what is pending,
 * computes both fire times from one reading of the clock and sends both notifications to the
 * registered channel.
 */
#include "game/services/NotificationsManager.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalNotifications.h"
#include "game/localization/LocalizationController.h"

namespace zr {
namespace {
constexpr int kHighImportance = 4;
constexpr int kBigTextStyle = 2;
}  // namespace

void NotificationsManager::Init() {
    LocalNotifications::RegisterChannel({ChannelID, ChannelName, ChannelDescription, kHighImportance});
    _sceneLoaded = Engine::Current().scenes().sceneLoaded.Scoped([this](Scene& scene) { OnSceneLoaded(scene); });
    _pause = Application::pauseChanged().Scoped([this](bool paused) { OnApplicationPause(paused); });
    _quitting = Application::quitting().Scoped([this] { OnApplicationQuit(); });
}

void NotificationsManager::OnSceneLoaded(Scene& scene) {
    if (scene.name() == "MainMenu") Initialize();
}

void NotificationsManager::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    _notificationData = {
        {Notifications::GoodMorning,
         {LocalizationController::Get(MorningTitleLocalizationKey), LocalizationController::Get(MorningTextLocalizationKey)}},
        {Notifications::GoodEvening,
         {LocalizationController::Get(EveningTitleLocalizationKey), LocalizationController::Get(EveningTextLocalizationKey)}},
    };
    _sceneLoaded.Reset();
}

void NotificationsManager::OnApplicationPause(bool paused) {
    if (!_isInitialized) return;
    if (paused)
        CreateReminderNotifications();
    else
        LocalNotifications::CancelAllNotifications();
}

void NotificationsManager::OnApplicationQuit() {
    if (!_notificationData.empty()) CreateReminderNotifications();
}

void NotificationsManager::CreateReminderNotifications() {
    // A pause followed by a quit comes here twice; cancelling first leaves two reminders pending
    // rather than four.
    LocalNotifications::CancelAllNotifications();
    DateTime now = Clock::Now();
    CreateNotification(Notifications::GoodMorning, CalculateDateTime(MorningHour, now));
    CreateNotification(Notifications::GoodEvening, CalculateDateTime(EveningHour, now));
}

void NotificationsManager::CreateNotification(Notifications type, const DateTime& fireTime) {
    const auto& [title, text] = _notificationData[type];
    LocalNotification notification;
    notification.title = title;
    notification.text = text;
    notification.smallIcon = SmallIcon;
    notification.largeIcon = LargeIcon;
    notification.fireTime = fireTime;
    notification.style = kBigTextStyle;
    notification.autoCancel = true;
    LocalNotifications::SendNotification(notification, ChannelID);
}

// Shifts by whole hours to the wanted hour, then strips the minutes and keeps the seconds. With
// borderHours 10, 20:30:15 moves 14 hours to 10:30:15 tomorrow and fires at 10:00:15, while
// 08:20:05 moves 2 hours and fires today at 10:00:05.
DateTime NotificationsManager::CalculateDateTime(int borderHours, const DateTime& now) {
    int hour = now.Hour();
    DateTime shifted = now;
    if (borderHours < hour)
        shifted = now.AddHours(borderHours - hour + 24);
    else if (borderHours > hour)
        shifted = now.AddHours(borderHours - hour);
    // At 10:15:20 with borderHours 10 no hours are added and this gives 10:00:20, already past, so
    // the check below adds a day.
    DateTime fire = shifted.AddMinutes(-shifted.Minute());
    // Leaving during the reminder's own hour would give a time already past; use tomorrow's.
    if (fire <= now) fire = fire.AddDays(1);
    return fire;
}

}  // namespace zr
