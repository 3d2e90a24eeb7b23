// An ammunition or weapon pick-up as the kit hands it over: which weapon and how much.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace zr {

struct GunPickUpData {
    int ID = 0;  // weapon id
    Handle<GameObject> ItemObject;
    float Value1 = 0.0f;
    int Clips = 0;
    int Bullets = 0;
};

}  // namespace zr
