// What a layer of an animator is playing: the state's name and hashes, its normalised time
// (1 per pass through the clip; keeps growing, also past the end of a clip that does not loop)
// and its length in seconds at the state's speed.
#pragma once

#include <string>
#include <string_view>

#include "engine/anim/AnimatorController.h"

namespace zr {

struct AnimatorStateInfo {
    std::string name;
    int shortNameHash = 0;
    int fullPathHash = 0;
    float normalizedTime = 0;
    float length = 0;  // seconds
    float speed = 1;
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    // True for the short name ("Idle") or the full path ("Base Layer.Idle").
    bool IsName(std::string_view stateName) const {
        int hash = AnimatorController::StringToHash(stateName);
        return !name.empty() && (hash == shortNameHash || hash == fullPathHash);
    }
};

}  // namespace zr
