// Holds the spawn point: turns the bot to face the way its spawn point faces, in the hold pose.
#pragma once

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class HoldPoint : public BotAction {
public:
    void Start() override;
    void UpdateInner() override;
    void Stop() override;
    // Fields: those of every action and "_rotationSpeed" (per second, of the remaining turn).
    void Deserialize(const FieldReader& in) override;

private:
    float _rotationSpeed = 3;
};

}  // namespace zr
