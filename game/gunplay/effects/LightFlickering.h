// Makes a light flicker (a muzzle flash's, a broken lamp's): it switches on or off after a
// random wait between minWaitTime and maxWaitTime, over and over.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Light;

class LightFlickering : public Component {
public:
    float minWaitTime = 0.05f, maxWaitTime = 0.3f;  // seconds
    Handle<Light> MuzzleFlashLight;

    // Fields: "minWaitTime", "maxWaitTime".
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;

private:
    Routine Flicker();
};

}  // namespace zr
