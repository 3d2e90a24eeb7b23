// Fades its object's sound in each time the object is enabled: silent, then after Delay seconds
// it starts and rises along FadeInCurve to TargetVolume over FadeDutation seconds.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/weapons/AnimationCurve.h"

namespace zr {

class AudioSource;
class FieldReader;

class zr_AudioFader : public Component {
public:
    float TargetVolume = 1;
    float Delay = 0;  // seconds
    bool FadeInOnStart = true;
    float FadeDutation = 1;  // seconds
    AnimationCurve FadeInCurve{{{0, 0}, {1, 1}}};
    Handle<AudioSource> ASource;

    // Fields: "TargetVolume", "Delay", "FadeInOnStart", "FadeDutation", "FadeInCurve" (keys).
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;

private:
    Routine FadeIn();
};

}  // namespace zr
