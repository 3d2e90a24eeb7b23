// The live parameter values of one animator: floats, ints, bools and triggers by name hash.
// A trigger stays set until a transition consumes it or it is reset.
#pragma once

#include <vector>

#include "engine/anim/AnimatorController.h"

namespace zr {

class AnimatorParameters {
public:
    enum class Result { Ok, Missing, WrongType };
    using Type = AnimatorController::ParameterType;

    // Back to the controller's defaults.
    void Reset(const std::vector<AnimatorController::Parameter>& parameters);

    Result SetFloat(int hash, float value);
    Result SetInt(int hash, int value);
    Result SetBool(int hash, bool value);
    // Sets (true) or resets (false) a trigger.
    Result SetTrigger(int hash, bool value);

    Result GetFloat(int hash, float& out) const;
    Result GetInt(int hash, int& out) const;
    // Bools and triggers.
    Result GetBool(int hash, bool& out) const;

    bool Has(int hash) const { return Find(hash) >= 0; }
    std::size_t count() const { return _values.size(); }

    // True when every condition holds (a missing parameter fails its condition).
    bool Holds(const std::vector<AnimatorController::Condition>& conditions) const;
    // Resets the triggers that `conditions` test, once a transition using them is taken.
    void ConsumeTriggers(const std::vector<AnimatorController::Condition>& conditions);

private:
    struct Value {
        int hash = 0;
        Type type = Type::Float;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    int Find(int hash) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    int SlotIndex(int hash, Type type, Result& result) const;
    Value* Slot(int hash, Type type, Result& result);
    const Value* Slot(int hash, Type type, Result& result) const;

    std::vector<Value> _values;
};

}  // namespace zr
