// Sidesteps while an action runs: every step the bot walks to a navigation-mesh point a random
// distance away from its target, turned by up to _angle degrees either side, so it keeps moving
// between cover instead of standing in the open.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "game/bots/behaviour/Condition.h"
#include "game/bots/behaviour/SubAction.h"

namespace zr {

class Strafe : public SubAction {
public:
    void UpdateInner() override;
    // Fields: those of every sub-action, "_fromToDistance" ([from, to] metres), "_angle" (degrees).
    void Deserialize(const FieldReader& in) override;

private:
    std::optional<glm::vec3> FindStrafePoint() const;

    Condition::FromTo _fromToDistance{2, 5};
    float _angle = 60;
};

}  // namespace zr
