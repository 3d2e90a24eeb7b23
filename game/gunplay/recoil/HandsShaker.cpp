/*
 * Plays a shot's push as a chain of routines: Shake works out the times, ShakeRoutine orders the
 * moves, and Move spreads each over frames through Add. _zPosition tallies the distance added so
 * far, so the way back is exact wherever a shake was cut off.
 */
#include "game/gunplay/recoil/HandsShaker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/gunplay/gun/zr_Gun.h"

namespace zr {

void HandsShaker::Shake(zr_Gun& weapon) {
    const HandsShakerData* data = weapon.handsShakerData.get();
    if (!data || !isActiveAndEnabled()) return;
    // Stopping midway leaves _inProgress set and _zPosition off zero, which tells the next
    // ShakeRoutine to snap back first.
    StopAllRoutines();
    const float offset = weapon.isAiming() ? data->ScopeOffset : data->NormalOffset;
    // A speed of 4 gives a move of 0.25 s; a speed of 0 or less gives a move of one frame.
    const float forward = data->ForwardSpeed > 0 ? 1 / data->ForwardSpeed : 0;
    const float backward = data->BackwardSpeed > 0 ? 1 / data->BackwardSpeed : 0;
    StartRoutine(ShakeRoutine(offset, forward, backward));
}

Routine HandsShaker::ShakeRoutine(float offset, float forward, float backward) {
    if (_inProgress) co_await Move(-_zPosition, 0);
    _inProgress = true;
    co_await Move(offset, forward);
    co_await Move(-_zPosition, backward);
    _inProgress = false;
}

void HandsShaker::Add(float distance) {
    _zPosition += distance;
    glm::vec3 p = transform().localPosition();
    p.z += distance;
    transform().SetLocalPosition(p);
}

Routine HandsShaker::Move(float distance, float seconds) {
    // Each frame takes its share; the frame that completes the move is the move's last, so the
    // next move starts in the frame after.
    float done = 0;
    do {
        // The last step is cut to the time left: a 0.1 s move at 0.04 s frames takes steps of
        // 0.04, 0.04 and 0.02.
        const float step = seconds > 0 ? std::min(Time::deltaTime(), seconds - done) : 0.0f;
        done += step;
        Add(seconds > 0 ? distance * step / seconds : distance);
        co_await Frame{};
    } while (done < seconds);
}

}  // namespace zr
