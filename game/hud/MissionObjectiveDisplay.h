// A mission's objective and how many of its enemies are still to die, under the clock; hidden
// in the other modes, and while the phone's controls are being placed (their hint and "done"
// take that place).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Label;
class WindowMobileButtonSettings;

class MissionObjectiveDisplay : public Component {
public:
    static constexpr float RefreshEvery = 0.25f;  // seconds

    // "Enemies left: N", or "" when the match's mode counts none.
    static std::string EnemiesLeftText();

    // Fields: "_objective", "_enemiesLeft" (Labels by path), "_group" (what is shown in
    // missions only, below the component's object).
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void Update() override;

private:
    Handle<Label> _objective, _enemiesLeft;
    Handle<GameObject> _group;
    Handle<WindowMobileButtonSettings> _placing;
    float _sinceRefresh = RefreshEvery;
};

}  // namespace zr
