// Screen tests of the auto-aim. Rectangles are measured from the top-left corner (y down), as the
// target zones give them; the screen centre C is (width ÷ 2, height ÷ 2) in whole pixels.
#pragma once

#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/ScreenRect.h"
#include "game/assists/RectPriority.h"

namespace zr {

class AutoaimTools {
public:
    // The layers the visibility rays test: "Default" and "Player".
    static int AimMaskCommon();
    // The tweak zone's width from the game data (read once per process).
    static float TweakZone();

    static glm::vec2 ScreenCentre(glm::vec2 screenSize);

    // Whether C lies in `zone` or, with `applyMultiplyer`, in the square of side
    // coef × max(width, height) centred on the zone (left and bottom edges inside, the others not).
    static bool IsAimInZone(const ScreenRect& zone, bool applyMultiplyer, float coef, glm::vec2 centre);
    // Either rectangle of the target, enlarged 15 times, holds C.
    static bool TargetRectInMyAim(const RectPriority& target, glm::vec2 centre);
    // Some target's rectangle holds C.
    static bool IsTargetInAim(const std::vector<RectPriority>& targets, glm::vec2 centre);
    // The target whose rectangle centre is closest to C (the first of equal ones); none when empty.
    static std::optional<RectPriority> GetNearestTarget(const std::vector<RectPriority>& targets, glm::vec2 centre);
    // The targets whose rectangle centre is within TweakZone × screen width × 0.125 pixels of C.
    static std::vector<RectPriority> GetTargetsForTweak(const std::vector<RectPriority>& targets, glm::vec2 screenSize);
    // How far the view must turn for C to reach the rectangle, in pixels: x pitch (positive when
    // the rectangle is below C, 0 when C is level with it), y yaw (positive to the right).
    static glm::vec2 CalculateDirection(const ScreenRect& rect, glm::vec2 centre);
};

}  // namespace zr
