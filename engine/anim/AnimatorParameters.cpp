/*
 * Keeps one animator's parameter values in a flat list that Reset fills from the controller, and
 * finds them by name hash. Setters and getters go through a shared type check that reports a
 * missing or mismatched parameter instead of converting it. Transitions use the other half: Holds
 * tests their conditions without changing anything, and ConsumeTriggers then clears the triggers
 * of the one taken.
 */
#include "engine/anim/AnimatorParameters.h"

namespace zr {

using Mode = AnimatorController::ConditionMode;

void AnimatorParameters::Reset(const std::vector<AnimatorController::Parameter>& parameters) {
    _values.clear();
    // The braces follow the field order of Value, so reordering its fields means changing this
    // line too.
    for (auto& p : parameters) _values.push_back({p.nameHash, p.type, p.defaultFloat, p.defaultInt, p.defaultBool});
}

int AnimatorParameters::Find(int hash) const {
    for (std::size_t i = 0; i < _values.size(); ++i)
        if (_values[i].hash == hash) return static_cast<int>(i);
    return -1;
}

// Sets the result on each path, which lets the setters declare theirs uninitialised. Types must
// match exactly, so asking for a Float on an Int parameter gives WrongType. The one exception lets
// a Bool request reach a trigger, not the reverse.
int AnimatorParameters::SlotIndex(int hash, Type type, Result& result) const {
    int index = Find(hash);
    if (index < 0) {
        result = Result::Missing;
        return -1;
    }
    Type actual = _values[static_cast<std::size_t>(index)].type;
    // Bools and triggers share their storage and may be read either way.
    bool compatible = actual == type || (type == Type::Bool && actual == Type::Trigger);
    result = compatible ? Result::Ok : Result::WrongType;
    return compatible ? index : -1;
}

AnimatorParameters::Value* AnimatorParameters::Slot(int hash, Type type, Result& result) {
    int index = SlotIndex(hash, type, result);
    return index < 0 ? nullptr : &_values[static_cast<std::size_t>(index)];
}

const AnimatorParameters::Value* AnimatorParameters::Slot(int hash, Type type, Result& result) const {
    int index = SlotIndex(hash, type, result);
    return index < 0 ? nullptr : &_values[static_cast<std::size_t>(index)];
}

AnimatorParameters::Result AnimatorParameters::SetFloat(int hash, float value) {
    Result r;
    if (Value* v = Slot(hash, Type::Float, r)) v->f = value;
    return r;
}

AnimatorParameters::Result AnimatorParameters::SetInt(int hash, int value) {
    Result r;
    if (Value* v = Slot(hash, Type::Int, r)) v->i = value;
    return r;
}

AnimatorParameters::Result AnimatorParameters::SetBool(int hash, bool value) {
    Result r;
    Value* v = Slot(hash, Type::Bool, r);
    // The lookup above accepts triggers for the sake of GetBool, so writing to one has to be
    // refused here.
    if (v && v->type == Type::Trigger) return Result::WrongType;
    if (v) v->b = value;
    return r;
}

AnimatorParameters::Result AnimatorParameters::SetTrigger(int hash, bool value) {
    Result r;
    if (Value* v = Slot(hash, Type::Trigger, r)) v->b = value;
    return r;
}

// On failure the output is left untouched, as in the other getters, so the caller's initial value
// serves as the fallback.
AnimatorParameters::Result AnimatorParameters::GetFloat(int hash, float& out) const {
    auto r = Result::Ok;
    if (const Value* v = Slot(hash, Type::Float, r)) out = v->f;
    return r;
}

AnimatorParameters::Result AnimatorParameters::GetInt(int hash, int& out) const {
    auto r = Result::Ok;
    if (const Value* v = Slot(hash, Type::Int, r)) out = v->i;
    return r;
}

AnimatorParameters::Result AnimatorParameters::GetBool(int hash, bool& out) const {
    auto r = Result::Ok;
    if (const Value* v = Slot(hash, Type::Bool, r)) out = v->b;
    return r;
}

bool AnimatorParameters::Holds(const AnimatorController::Condition& c) const {
    int index = Find(c.parameterHash);
    // A missing parameter fails even the negative modes, IfNot and NotEqual.
    if (index < 0) return false;
    const Value& v = _values[static_cast<std::size_t>(index)];
    // Ints are compared as floats, exactly up to 16777216 in magnitude. An Int of 3 passes Greater
    // with threshold 2.5 but not with 3, as the comparison is strict.
    float number = v.type == Type::Float ? v.f : static_cast<float>(v.i);
    switch (c.mode) {
        case Mode::If: return v.b;
        case Mode::IfNot: return !v.b;
        case Mode::Greater: return number > c.threshold;
        case Mode::Less: return number < c.threshold;
        case Mode::Equals: return number == c.threshold;
        case Mode::NotEqual: return number != c.threshold;
    }
    return false;
}

// An empty list holds, so a transition without conditions is not held back here.
bool AnimatorParameters::Holds(const std::vector<AnimatorController::Condition>& conditions) const {
    for (auto& c : conditions)
        if (!Holds(c)) return false;
    return true;
}

// Call it only once the transition is taken. Clearing ignores the condition's mode and leaves
// bools alone; a second transition waiting on the same trigger then finds it unset.
void AnimatorParameters::ConsumeTriggers(const std::vector<AnimatorController::Condition>& conditions) {
    for (auto& c : conditions) {
        int index = Find(c.parameterHash);
        if (index >= 0 && _values[static_cast<std::size_t>(index)].type == Type::Trigger)
            _values[static_cast<std::size_t>(index)].b = false;
    }
}

}  // namespace zr
