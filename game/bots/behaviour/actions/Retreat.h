// Backs off from the target: the bot walks to a navigation-mesh point a random distance away
// from its target (turned by up to _angle degrees either side), a new one each step once it got
// there, and with _shoot keeps firing at the target as it goes.
#pragma once

#include "game/bots/behaviour/BotAction.h"
#include "game/bots/behaviour/Condition.h"

namespace zr {

class Retreat : public BotAction {
public:
    void Start() override;
    void UpdateInner() override;
    void Stop() override;
    // Fields: those of every action, "_fromToDistance" ([from, to] metres), "_angle" (degrees),
    // "_shoot" (bool).
    void Deserialize(const FieldReader& in) override;

private:
    void BackOff();

    Condition::FromTo _fromToDistance{4, 8};
    float _angle = 50;
    bool _shoot = true;
};

}  // namespace zr
