/*
 * Does the auto-aim's geometry in screen pixels: it tests rectangles against the centre, picks
 * targets by distance and turns an offset into pitch and yaw. The functions work on the arguments
 * they are given; the one value kept between calls is the tweak zone's width, which
 * GetTargetsForTweak uses.
 */
#include "game/assists/AutoaimTools.h"

#include <algorithm>
#include <cmath>

#include "engine/core/StaticState.h"
#include "engine/physics/LayerMask.h"
#include "game/match/zr_GameData.h"

namespace zr {
namespace {

float SqrDistance(glm::vec2 a, glm::vec2 b) {
    const glm::vec2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

int AutoaimTools::AimMaskCommon() { return (1 << Layers::Default) | (1 << Layers::Player); }

float AutoaimTools::TweakZone() {
    // The optional is allocated once and not freed, so the callback given to StaticState can keep
    // its pointer. After a reset the next call reads the game data again.
    static std::optional<float>* value = [] {
        auto* v = new std::optional<float>();
        StaticState::Register([v] { v->reset(); });
        return v;
    }();
    if (!*value) *value = zr_GameData::Instance()->tweakZoneWidth;
    return **value;
}

glm::vec2 AutoaimTools::ScreenCentre(glm::vec2 screenSize) {
    return {std::floor(screenSize.x / 2), std::floor(screenSize.y / 2)};
}

bool AutoaimTools::IsAimInZone(const ScreenRect& zone, bool applyMultiplyer, float coef, glm::vec2 centre) {
    ScreenRect test = zone;
    if (applyMultiplyer) {
        // The longer side sets the square, so a narrow zone grows sideways too: 40 × 100 with coef
        // 1.5 becomes 150 × 150.
        const float side = coef * std::max(zone.width, zone.height);
        const glm::vec2 middle = zone.center();
        test = {middle.x - side / 2, middle.y - side / 2, side, side};
    }
    return test.x <= centre.x && centre.x < test.x + test.width && test.y <= centre.y && centre.y < test.y + test.height;
}

bool AutoaimTools::TargetRectInMyAim(const RectPriority& target, glm::vec2 centre) {
    constexpr float kInAimCoef = 15;
    return IsAimInZone(target.SimplePriorityZone, true, kInAimCoef, centre) ||
           IsAimInZone(target.MaxPriorityZone, true, kInAimCoef, centre);
}

bool AutoaimTools::IsTargetInAim(const std::vector<RectPriority>& targets, glm::vec2 centre) {
    return std::any_of(targets.begin(), targets.end(), [&](const RectPriority& target) {
        return IsAimInZone(target.SimplePriorityZone, false, 1, centre);
    });
}

std::optional<RectPriority> AutoaimTools::GetNearestTarget(const std::vector<RectPriority>& targets, glm::vec2 centre) {
    const RectPriority* nearest = nullptr;
    float best = 0;
    for (const RectPriority& target : targets) {
        const float distance = SqrDistance(target.SimplePriorityZone.center(), centre);
        if (!nearest || distance < best) {
            nearest = &target;
            best = distance;
        }
    }
    if (!nearest) return std::nullopt;
    return *nearest;
}

std::vector<RectPriority> AutoaimTools::GetTargetsForTweak(const std::vector<RectPriority>& targets,
                                                           glm::vec2 screenSize) {
    const glm::vec2 centre = ScreenCentre(screenSize);
    // With a tweak zone of 2 on a screen 1920 wide the radius is 480 pixels.
    const float radius = TweakZone() * screenSize.x * 0.125f;
    std::vector<RectPriority> near;
    for (const RectPriority& target : targets)
        if (SqrDistance(target.SimplePriorityZone.center(), centre) <= radius * radius) near.push_back(target);
    return near;
}

glm::vec2 AutoaimTools::CalculateDirection(const ScreenRect& rect, glm::vec2 centre) {
    // Yaw aims at the rectangle's middle, but pitch stops at its nearest edge. For a rectangle
    // from y 100 to 150 and a centre at 300, pitch is 150 - 300 = -150, upwards.
    const float yaw = rect.center().x - centre.x;
    float pitch = 0;
    const float top = rect.y, bottom = rect.y + rect.height;
    if (centre.y < top)
        pitch = top - centre.y;
    else if (centre.y > bottom)
        pitch = bottom - centre.y;
    return {pitch, yaw};
}

}  // namespace zr
