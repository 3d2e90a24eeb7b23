// Walks back to the bot's spawn point and stops _stopDistance metres short of it.
#pragma once

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class GoToPoint : public BotAction {
public:
    void Start() override;
    // Fields: those of every action and "_stopDistance" (metres).
    void Deserialize(const FieldReader& in) override;

private:
    float _stopDistance = 1;
};

}  // namespace zr
