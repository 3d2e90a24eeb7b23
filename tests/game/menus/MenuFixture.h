// Menu tests: the shipped menu scene loaded as at start-up (every window, the store stand-in,
// the icons), a frozen clock, analytics recorded by event, and an advertising network whose
// videos are watched or not as the test says.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/GameTypes.h"
#include "game/services/AdvertisingViewer.h"
#include "game/services/AnalyticEventManager.h"
#include "game/ui/WindowManager.h"
#include "tests/game/profile/EconomyFixture.h"

namespace zr::test {

// Videos end as `watched` says, at once; interstitials are always over at once.
class ScriptedAds : public IAdsAdapter {
public:
    bool watched = true;
    int rewardeds = 0, interstitials = 0;
    bool IsSupportAndReady(AdsType) override { return true; }
    void Init(Callback callback) override { callback(); }
    void ShowRewarded(Callback success, Callback fail) override {
        ++rewardeds;
        (watched ? success : fail)();
    }
    void ShowInterstitial(Callback callback) override {
        ++interstitials;
        callback();
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    void LoadBanner(Callback callback) override { callback(); }
    bool IsLoadedBanner() const override { return false; }
};

class MenuTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        RegisterGameTypes();
        AdvertisingViewer::Instance().InitAdapter(ads);
        // The first interstitial is due once the clock has moved past the viewer's start.
        Clock::Advance(TimeSpan::FromSeconds(1));
        keys = std::make_shared<ScriptedInput>();
        Input::AddDriver(keys);
    }
    // The menu scene as start-up leaves it: the main menu shown, the store up.
    void OpenMenu() {
        ASSERT_TRUE(engine->scenes().LoadSceneNow("MainMenu"));
        Tick(3);
    }
    static WindowManager& Windows() { return *WindowManager::Instance(); }
    template <class T>
    static T& Window() {
        return *Windows().GetWindowByType<T>();
    }
    static GameObject& At(const Component& window, const std::string& path) {
        Transform* found = window.transform().Find(path);
        if (!found) throw std::runtime_error("no " + path + " in " + window.TypeName());
        return found->gameObject();
    }
    // Taps a button of the window as a player would, then lets the answers come.
    void Tap(const Component& window, const std::string& path) {
        At(window, path).GetComponent<Button>()->Click();
        Tick(3);
    }
    static std::string Text(const Component& window, const std::string& path) {
        return At(window, path).GetComponent<Label>()->text();
    }
    static bool Shown(const Component& window, const std::string& path) {
        return At(window, path).activeInHierarchy();
    }
    std::string TopWindow() const {
        BaseWindow* top = Windows().TopWindow();
        return top ? top->TypeName() : "none";
    }
    // Claims every reward popup waiting.
    void ClaimPopups() {
        for (int i = 0; i < 20 && TopWindow() == "RewardPopup"; ++i) Tap(*Windows().TopWindow(), "Content/Panel/Claim");
    }
    void PressBack() {
        keys->TapKey(KeyCode::Escape);
        Tick(2);
    }

    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ScriptedInput> keys;
};

}  // namespace zr::test
