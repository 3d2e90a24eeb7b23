// One bot as the auto-aim sees it this frame: its room-member id and the screen rectangles of its
// body zone (top-left origin, y down, pixels). Both rectangles are the body zone's; the sticking
// test enlarges the simple one.
#pragma once

#include "engine/render/ScreenRect.h"

namespace zr {

struct RectPriority {
    int TargetId = 0;  // 0: no target
    ScreenRect SimplePriorityZone;
    ScreenRect MaxPriorityZone;
};

}  // namespace zr
