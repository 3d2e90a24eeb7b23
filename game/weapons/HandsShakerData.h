// Hand-shake tuning of a gun: the hands jump forward in 1/ForwardSpeed seconds and come back in
// 1/BackwardSpeed seconds, by NormalOffset (not aiming) or ScopeOffset (aiming).
#pragma once

namespace zr {

class FieldReader;

struct HandsShakerData {
    float ForwardSpeed = 0.0f;   // 1/seconds
    float BackwardSpeed = 0.0f;  // 1/seconds
    float NormalOffset = 0.0f;   // metres forward
    float ScopeOffset = 0.0f;    // metres forward while aiming

    void Deserialize(const FieldReader& fields);
};

}  // namespace zr
