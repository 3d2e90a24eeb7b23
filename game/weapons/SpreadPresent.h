// Spread tuning of a gun: the base and maximum spread, how aiming narrows them and how fast the
// spread grows while firing and shrinks otherwise (per frame). The gun narrows spreadMinMax
// while aiming and restores it, so the asset holds the unaimed range whenever no gun aims.
#pragma once

#include <glm/vec2.hpp>

namespace zr {

class FieldReader;

struct SpreadPresent {
    glm::vec2 spreadMinMax{0.0f};  // x base, y maximum
    float spreadAimMultiplier = 0.0f;
    float spreadPerSecond = 0.0f;       // added each frame while firing
    float decreaseSpreadPerSec = 0.0f;  // removed each frame while not firing

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
