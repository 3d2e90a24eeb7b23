// Recoil tuning shared by the guns that reference it: how far the view climbs per shot, along a
// curve or straight, and whether it comes back by itself.
#pragma once

#include "game/weapons/AnimationCurve.h"

namespace zr {

class FieldReader;

struct RecoilPresent {
    float verticalRecoil = 0.0f;    // degrees
    float horizontalRecoil = 0.0f;  // degrees
    AnimationCurve recoilCurve;
    float recoilSpeed = 0.0f;
    bool automaticallyComeBack = true;
    bool isCurve = false;

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
