/*
 * Covers the options window and the request to rate the game. Changes to the options take effect
 * while the window is open, Apply stores them and Reset returns to what was stored last, so the
 * first test applies one set of values and then discards another. The rating test counts battles
 * before opening the menu, follows the link to the store and plays the return to the game through
 * pause notifications.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/config/ConfigWeb.h"
#include "game/config/GameOptions.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/menus/MainMenu.h"
#include "game/menus/OptionsWindow.h"
#include "game/menus/RateWindow.h"
#include "game/profile/Currency.h"
#include "game/ui/ToggleSlider.h"
#include "tests/game/menus/MenuFixture.h"

namespace zr::test {
namespace {

class OptionsTest : public MenuTest {
protected:
    static OptionsWindow& Options() { return Window<OptionsWindow>(); }
    // Rows share one layout, so a row's name is enough to find its slider; Switch() does the same
    // for the toggles.
    static Slider& SliderAt(const std::string& row) {
        return *At(Options(), "Content/Panel/" + row + "/Slider").GetComponent<Slider>();
    }
    static ToggleSlider& Switch(const std::string& row) {
        return *At(Options(), "Content/Panel/" + row + "/Switch").GetComponent<ToggleSlider>();
    }
};

TEST_F(OptionsTest, ApplyStoresEveryOptionAndResetPutsTheStoredOnesBack) {
    OpenMenu();
    Tap(Window<MainMenu>(), "Content/Options");  // after the settings interstitial
    ASSERT_EQ(TopWindow(), "OptionsWindow");
    EXPECT_EQ(SliderAt("Sensitivity").minValue(), OptionsWindow::MinSensitivity);
    EXPECT_EQ(SliderAt("Music").maxValue(), OptionsWindow::MaxBackgroundVolume);

    SliderAt("Volume").SetValue(0.4f);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.4f) << "heard at once";
    SliderAt("Sensitivity").SetValue(3.5f);
    // Set to the opposite of the stored value, so that a switch which is never saved cannot pass
    // by accident.
    Switch("AutoAim").SetState(!GameOptions::IsAutoAim());
    Tap(Options(), "Content/Panel/Languages/German");
    EXPECT_EQ(LocalizationController::Language().Value(), "German");
    EXPECT_FALSE(At(Options(), "Content/Panel/Languages/German").GetComponent<Button>()->interactable());
    // Remembered before Apply closes the window, to be compared with the option that was stored.
    const bool autoAim = Switch("AutoAim").IsOn();
    Tap(Options(), "Content/Panel/Apply");
    EXPECT_EQ(TopWindow(), "MainMenu");
    EXPECT_FLOAT_EQ(Prefs::GetFloat(GameOptions::VolumeKey), 0.4f);
    EXPECT_FLOAT_EQ(GameOptions::XSensitivity(), 3.5f);
    EXPECT_EQ(GameOptions::IsAutoAim(), autoAim);
    EXPECT_EQ(Prefs::GetString(GameOptions::LanguageKey), "German");

    // Opened directly rather than by the menu button, so the advertisement in front of the options
    // is not part of this half.
    OptionsWindow::Show();
    Tick();
    // Neither this value nor the Russian language is applied. Reset must therefore bring back 3.5
    // and German from the Apply above, not the defaults, and it must switch the language in use as
    // well.
    SliderAt("Sensitivity").SetValue(8.0f);
    Tap(Options(), "Content/Panel/Languages/Russian");
    Tap(Options(), "Content/Panel/Reset");
    EXPECT_FLOAT_EQ(SliderAt("Sensitivity").value(), 3.5f);
    EXPECT_EQ(LocalizationController::Language().Value(), "German");
}

TEST_F(MenuTest, TheRateRequestOverlaysTheMenuAndThanksOnceOnReturn) {
    Application::SetPlatform(RuntimePlatform::Android);
    ConfigWeb::Data().ShopLink = "https://play.google.com/store/apps/details?id=com.zr.shooter";
    // The battles are counted before the menu loads, so the request is already due when it opens.
    GameOptions::BattleEnd();
    GameOptions::BattleEnd();
    GameOptions::BattleEnd();
    OpenMenu();
    ASSERT_EQ(TopWindow(), "RateWindow") << "asked after the third match";
    EXPECT_TRUE(Shown(Window<MainMenu>(), "Content/Arsenal")) << "the menu stays visible below";
    const int coins = zr_GameData::Instance()->CoinsForRateUs;
    EXPECT_NE(Text(Window<RateWindow>(), "Content/Panel/Text").find(std::to_string(coins)), std::string::npos);

    const int before = Currency::Balance();
    Tap(Window<RateWindow>(), "Content/Panel/Rate");
    ASSERT_FALSE(Application::openedUrls().empty());
    EXPECT_EQ(Application::openedUrls().back(), ConfigWeb::Data().ShopLink);
    Application::NotifyPause(true);
    // Coming back is reported twice. The reward must be paid for the first report alone: the
    // balance rises by `coins`, not by twice that.
    Application::NotifyPause(false);
    Application::NotifyPause(false);
    Tick();
    EXPECT_EQ(Currency::Balance(), before + coins);
    EXPECT_EQ(Prefs::GetInt("WR", 0), 1);
    EXPECT_EQ(TopWindow(), "MainMenu");
}

}  // namespace
}  // namespace zr::test
