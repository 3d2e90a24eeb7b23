// Plays a menu script through the same input a player uses: each tap is a pointer press and
// release on the screen where the named element is drawn (refused when something else is on
// top of it). After every step the profile is printed; the run fails when a step cannot be done
// or the coins stop adding up.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "apps/zrsim/MenuScript.h"
#include "apps/zrsim/ProfileReport.h"

namespace zr {

class AndroidAdsStandIn;
class Engine;
class FramePacer;
class GameObject;

class MenuDriver {
public:
    static constexpr int StepFailed = 6;
    static constexpr int CoinsDoNotAddUp = 7;

    // `pacer` runs the frames (at the wall clock's pace while the game waits on it).
    // `ledger` goes on with the coins of an earlier start of the game.
    MenuDriver(Engine& engine, FramePacer& pacer, float step, AndroidAdsStandIn* ads,
               std::optional<ProfileReport::Ledger> ledger = std::nullopt)
        : _engine(engine), _pacer(pacer), _step(step), _ads(ads), _report(ledger) {}

    // 0 when every step was done and the coins added up after each; StepFailed or
    // CoinsDoNotAddUp otherwise.
    int Run(const std::vector<MenuStep>& steps);

    // One step without a report; false (and `error` says why) when it cannot be done.
    bool Do(const MenuStep& step, std::string& error);
    // Whether something of that name is on screen now.
    bool IsShown(const std::string& path) const;
    // Lets the frames run until the game has answered (and a scene has loaded).
    void Settle(int frames = 12);
    // Closes the notice that progress cannot be saved whenever it comes up, as a player would
    // (the days' autopilot; a script meets it as it is).
    void DismissSaveNotice(bool on) { _dismissSaveNotice = on; }
    ProfileReport& report() { return _report; }

private:
    bool Tap(const MenuStep& step, std::string& error);
    // A target outside the list it sits in is brought into view with a swipe, as a player would.
    void SwipeIntoView(GameObject& target);
    bool Finish(const MenuStep& step, std::string& error);
    bool Expect(const MenuStep& step, std::string& error);
    GameObject* FindTarget(const std::string& path, std::string& error) const;
    void Frame();
    void Print(const std::string& title) const;

    Engine& _engine;
    FramePacer& _pacer;
    float _step;
    AndroidAdsStandIn* _ads;
    ProfileReport _report;
    bool _dismissSaveNotice = false;
};

}  // namespace zr
