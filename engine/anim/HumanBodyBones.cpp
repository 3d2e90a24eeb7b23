/*
 * Converts between bone values and their text names through one table, indexed one way and
 * searched the other.
 */
#include "engine/anim/HumanBodyBones.h"

#include <array>

namespace zr {
namespace {
// An entry's position is its bone's number: index 18 holds "RightHand", matching `RightHand = 18`.
// Reordering either side breaks both lookups, and a missing entry would compile as an empty name.
constexpr std::array<std::string_view, static_cast<int>(HumanBodyBones::LastBone)> kNames = {
    "Hips",          "LeftUpperLeg",  "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg",
    "LeftFoot",      "RightFoot",     "Spine",         "Chest",        "Neck",
    "Head",          "LeftShoulder",  "RightShoulder", "LeftUpperArm", "RightUpperArm",
    "LeftLowerArm",  "RightLowerArm", "LeftHand",      "RightHand",
};
}  // namespace

std::string_view HumanBodyBoneName(HumanBodyBones bone) {
    int index = static_cast<int>(bone);
    if (index < 0 || index >= static_cast<int>(kNames.size())) return {};
    return kNames[static_cast<std::size_t>(index)];
}

std::optional<HumanBodyBones> HumanBodyBoneFromName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<HumanBodyBones>(i);
    return std::nullopt;
}

}  // namespace zr
