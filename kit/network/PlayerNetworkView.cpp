/*
 * Records what the player does: state changes are counted, and shots and grenades go into short
 * histories beside running totals.
 */
#include "kit/network/PlayerNetworkView.h"

#include "engine/core/Time.h"

namespace zr {

void PlayerNetworkView::SetFPState(int state) {
    if (state == _fpState) return;
    _fpState = state;
    ++_stateChanges;
}

void PlayerNetworkView::IsFire(int gunType, const glm::vec3& point) {
    _fires.push_back({gunType, point, Time::time()});
    // The 65th report pushes out the oldest while the total goes on: after 70 shots, 64 are kept
    // and the count is 70.
    if (_fires.size() > kHistory) _fires.pop_front();
    ++_fireCount;
}

void PlayerNetworkView::IsFireGrenade(float spread, const glm::vec3& position, const glm::quat& rotation,
                                      const glm::vec3& angularVelocity) {
    _grenades.push_back({spread, position, rotation, angularVelocity, Time::time()});
    if (_grenades.size() > kHistory) _grenades.pop_front();
    ++_grenadeCount;
}

}  // namespace zr
