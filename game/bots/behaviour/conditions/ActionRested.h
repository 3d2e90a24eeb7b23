// Keeps an action from running too long or coming back too soon: holds while its action has run
// less than _maxSeconds of its current turn, or, when it is not running, once _restSeconds have
// passed since its last turn ended (at once before its first turn).
#pragma once

#include "game/bots/behaviour/Condition.h"

namespace zr {

class ActionRested : public Condition {
public:
    float Probability() override;
    // Fields: those of every condition, "_maxSeconds" and "_restSeconds".
    void Deserialize(const FieldReader& in) override;

private:
    float _maxSeconds = 4;
    float _restSeconds = 6;
};

}  // namespace zr
