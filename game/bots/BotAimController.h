// Turns a bot's whole body (pitch included) towards a target while aiming; the navigation agent's
// own turning is off meanwhile.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class BotController;
class FieldReader;
class NavAgent;

class BotAimController : public Component {
public:
    // Stops aiming when the bot dies.
    void Init(BotController& botController, NavAgent* navigationAgent);
    // Aims at `target` (state true) or stops aiming (state false; the target may then be null).
    void Enable(bool state, GameObject* target);
    bool isActive() const { return _isActive; }
    GameObject* target() const { return _target.Get(); }

    // Fields: "_rotationSpeed" (per second, share of the remaining turn).
    void Deserialize(const FieldReader& in);

protected:
    void Update() override;

private:
    float _rotationSpeed = 8;
    Handle<NavAgent> _navigationAgent;
    Handle<GameObject> _target;
    bool _isActive = false;
    Subscription _died;
};

}  // namespace zr
