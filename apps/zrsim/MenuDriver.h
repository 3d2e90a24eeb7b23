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
class GameObject;

class MenuDriver {
public:
    MenuDriver(Engine& engine, float step, AndroidAdsStandIn* ads) : _engine(engine), _step(step), _ads(ads) {}

    // 0 when every step was done and the coins added up after each; 4 when a step failed, 5
    // when the coins did not add up.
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
    float _step;
    AndroidAdsStandIn* _ads;
    ProfileReport _report;
};

}  // namespace zr
