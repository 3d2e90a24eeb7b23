/*
 * A single endless routine, started once, waits a random time and toggles the light, fetching it
 * anew from its handle so that a light that is gone is skipped.
 */
#include "game/gunplay/effects/LightFlickering.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Light.h"

namespace zr {

void LightFlickering::Deserialize(const FieldReader& in) {
    in.Read("minWaitTime", minWaitTime);
    in.Read("maxWaitTime", maxWaitTime);
}

void LightFlickering::Start() {
    MuzzleFlashLight = GetComponent<Light>();
    StartRoutine(Flicker());
}

Routine LightFlickering::Flicker() {
    while (true) {
        co_await Seconds{Random::Range(minWaitTime, maxWaitTime)};
        // Flips the present state, so switching the light elsewhere only shifts the rhythm.
        if (Light* light = MuzzleFlashLight.Get()) light->SetEnabled(!light->enabled());
    }
}

}  // namespace zr
