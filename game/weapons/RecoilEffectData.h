// The camera view-kick of one weapon: how far and how fast the view jumps on a shot and how it
// settles back between and after shots. Read by the camera recoil effect.
#pragma once

namespace zr {

class FieldReader;

struct RecoilEffectData {
    float ViewKickTime = 0.0f;      // seconds
    float ViewKickMinPitch = 0.0f;  // degrees
    float ViewKickMaxPitch = 0.0f;
    float ViewKickMinYaw = 0.0f;
    float ViewKickMaxYaw = 0.0f;
    float ViewKickMaxSqrMagnitude = 0.0f;
    float ScopeFactor = 0.0f;  // share of the kick kept while aiming
    float CenterSpeedBetweenFireRate = 0.0f;
    float CenterSpeedAfterFireRate = 0.0f;

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
