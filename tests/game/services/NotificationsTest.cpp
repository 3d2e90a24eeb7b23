/*
 * Checks when the two daily reminders are due and when they are handed to the platform. The first
 * test calls the date calculation directly; the others start the manager under a fixed clock and
 * then drive it through scene loads and pause notifications. Init comes first, a main menu load
 * arms the scheduling, pausing schedules and resuming withdraws. The results are read back from
 * the lists that LocalNotifications keeps.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalNotifications.h"
#include "game/localization/LocalizationController.h"
#include "game/services/NotificationsManager.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// The result is the given hour on the day of leaving, or on the next day once that hour has begun.
// Minutes become zero but seconds are kept: hour 10 asked at 9:35:20 gives 10:00:20 the same day,
// while at 21:10:05 it gives 10:00:05 the day after.
TEST(NotificationsManager, RemindersFallOnTheNextMorningAndEveningHour) {
    struct Case {
        DateTime leave, morning, evening;
    } cases[] = {
        {DateTime::From(2026, 12, 22, 9, 35, 20), DateTime::From(2026, 12, 22, 10, 0, 20),
         DateTime::From(2026, 12, 22, 20, 0, 20)},
        {DateTime::From(2026, 12, 22, 21, 10, 5), DateTime::From(2026, 12, 23, 10, 0, 5),
         DateTime::From(2026, 12, 23, 20, 0, 5)},
        {DateTime::From(2026, 12, 22, 15, 0, 0), DateTime::From(2026, 12, 23, 10, 0, 0),
         DateTime::From(2026, 12, 22, 20, 0, 0)},
        // Within the reminder's own hour the start of that hour is past: tomorrow's instead.
        {DateTime::From(2026, 12, 22, 10, 35, 0), DateTime::From(2026, 12, 23, 10, 0, 0),
         DateTime::From(2026, 12, 22, 20, 0, 0)},
    };
    for (const auto& c : cases) {
        // Comparing text makes a failure print readable dates.
        EXPECT_EQ(NotificationsManager::CalculateDateTime(10, c.leave).ToString(), c.morning.ToString());
        EXPECT_EQ(NotificationsManager::CalculateDateTime(20, c.leave).ToString(), c.evening.ToString());
    }
}

class NotificationsFlowTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // MainMenu is the one scene name the engine accepts here, which is enough to trigger the
        // manager without the game's real scenes.
        engine->scenes().SetSceneSource([](const std::string& name) { return name == "MainMenu"; });
        // Set before Init and earlier than both reminder hours, so both fall on the same day.
        Clock::Set(DateTime::From(2026, 12, 22, 9, 35, 20));
        NotificationsManager::Instance().Init();
    }
};

TEST_F(NotificationsFlowTest, NothingIsScheduledBeforeTheFirstMainMenu) {
    // The channel exists right after Init, even though no reminder may be scheduled yet.
    ASSERT_EQ(LocalNotifications::channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::channels()[0].importance, 4);
    Application::NotifyPause(true);
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
}

TEST_F(NotificationsFlowTest, LeavingSchedulesBothRemindersAndComingBackWithdrawsThem) {
    engine->scenes().LoadSceneNow("MainMenu");
    Application::NotifyPause(true);
    ASSERT_EQ(LocalNotifications::scheduled().size(), 2u);
    // A reference into the live list, so it is read only before the next pause notification
    // replaces the entries.
    const auto& morning = LocalNotifications::scheduled()[0];
    EXPECT_EQ(morning.channelId, "ChannelId");
    EXPECT_EQ(morning.notification.fireTime, DateTime::From(2026, 12, 22, 10, 0, 20));
    EXPECT_EQ(morning.notification.title, LocalizationController::Get("notifications.morning.title"));
    EXPECT_EQ(morning.notification.style, 2);
    EXPECT_TRUE(morning.notification.autoCancel);
    // A second pause without a resume in between must not leave four reminders.
    Application::NotifyPause(true);
    EXPECT_EQ(LocalNotifications::scheduled().size(), 2u) << "replaced, not added";
    Application::NotifyPause(false);
    EXPECT_TRUE(LocalNotifications::scheduled().empty());
}

TEST_F(NotificationsFlowTest, TextsAreFixedAtTheFirstMainMenu) {
    engine->scenes().LoadSceneNow("MainMenu");
    Application::NotifyPause(true);
    // Copied as a string, because the later pause rebuilds the list it comes from.
    std::string title = LocalNotifications::scheduled()[0].notification.title;
    LocalizationController::Language().SetValue("Russian");
    // Loading the menu again after the language change must not fetch the texts anew; the title
    // stays in the first language.
    engine->scenes().LoadSceneNow("MainMenu");
    Application::NotifyPause(true);
    EXPECT_EQ(LocalNotifications::scheduled()[0].notification.title, title);
}

}  // namespace
}  // namespace zr
