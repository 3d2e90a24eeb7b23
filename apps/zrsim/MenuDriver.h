// Plays a menu script through the same input a player uses: each tap is a pointer press and
// release on the screen where the named element is drawn (refused when something else is on
// top of it). After every step the profile is printed; the run fails when a step cannot be done
// or the coins stop adding up.
#pragma once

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
    MenuDriver(Engine& engine, FramePacer& pacer, float step, AndroidAdsStandIn* ads)
        : _engine(engine), _pacer(pacer), _step(step), _ads(ads) {}

    // 0 when every step was done and the coins added up after each; StepFailed or
    // CoinsDoNotAddUp otherwise.
    int Run(const std::vector<MenuStep>& steps);

private:
    bool Do(const MenuStep& step, std::string& error);
    bool Tap(const MenuStep& step, std::string& error);
    bool Finish(const MenuStep& step, std::string& error);
    bool Expect(const MenuStep& step, std::string& error);
    GameObject* FindTarget(const std::string& path, std::string& error) const;
    void Frame();
    void Settle(int frames = 12);
    void Print(const std::string& title) const;

    Engine& _engine;
    FramePacer& _pacer;
    float _step;
    AndroidAdsStandIn* _ads;
    ProfileReport _report;
};

}  // namespace zr
