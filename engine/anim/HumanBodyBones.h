// The humanoid bones an animator can map to child objects of its character. Numbers follow the
// usual humanoid table, so data and code that speak of "bone 18" mean the right hand.
#pragma once

#include <optional>
#include <string_view>

namespace zr {

enum class HumanBodyBones {
    Hips = 0,
    LeftUpperLeg = 1,
    RightUpperLeg = 2,
    LeftLowerLeg = 3,
    RightLowerLeg = 4,
    LeftFoot = 5,
    RightFoot = 6,
    Spine = 7,
    Chest = 8,
    Neck = 9,
    Head = 10,
    LeftShoulder = 11,
    RightShoulder = 12,
    LeftUpperArm = 13,
    RightUpperArm = 14,
    LeftLowerArm = 15,
    RightLowerArm = 16,
    LeftHand = 17,
    RightHand = 18,
    LastBone = 19,
};

// "RightHand" for HumanBodyBones::RightHand; empty for LastBone or out-of-range values.
std::string_view HumanBodyBoneName(HumanBodyBones bone);
std::optional<HumanBodyBones> HumanBodyBoneFromName(std::string_view name);

}  // namespace zr
