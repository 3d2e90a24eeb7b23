// Implemented by components that pose IK goals: called once per animator layer with an IK pass,
// after LateUpdate, while the animator's Set*IK* and SetLookAt* calls write to that layer.
#pragma once

namespace zr {

class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;
    virtual void OnAnimatorIK(int layer) = 0;
};

}  // namespace zr
