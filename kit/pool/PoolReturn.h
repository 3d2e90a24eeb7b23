// Sends a pooled effect back to the kit's pool `lifeTime` seconds (game time) after it was
// handed out; without a pool the object is switched off instead.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class PoolReturn : public Component {
public:
    float lifeTime = 2;  // seconds, > 0

    // Fields: "lifeTime".
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;

private:
    Routine ReturnLater();
};

}  // namespace zr
