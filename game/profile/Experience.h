// The battle pass's experience points: read from the profile on first use, saved at every change
// and announced, so the battle pass recomputes its level before any widget reads it.
#pragma once

#include <string_view>

#include "engine/core/Event.h"

namespace zr {

class Experience {
public:
    static constexpr std::string_view ExperienceKey = "Exp";

    // Raised after every change of the points.
    static Event<>& Updated();

    static int Points();
    // Stores the value and raises Updated.
    static void SetPoints(int value);
    // Kept between 0 and the largest count an int holds.
    static void Add(int value);
    static void Reset() { SetPoints(0); }
};

}  // namespace zr
