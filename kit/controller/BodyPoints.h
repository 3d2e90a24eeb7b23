// The points of a character model others hold on to: its pelvis and its right hand.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;

class BodyPoints : public Component {
public:
    Handle<GameObject> pelvis;
    Handle<GameObject> rightHand;

    // Fields: "pelvis", "rightHand" (paths).
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
