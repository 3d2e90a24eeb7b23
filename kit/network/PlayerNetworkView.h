// The local player's network view in an offline match: what a networked match would send to the
// other copies of the player, kept for whoever wants to look (tests, tools, a replay): the
// first-person state, and every shot, throw and knife attack with where it went.
#pragma once

#include <cstdint>
#include <deque>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace zr {

class PlayerNetworkView : public Component {
public:
    struct FireReport {
        int gunType = 0;
        glm::vec3 point{0.0f};  // what the shot was aimed at
        double time = 0;        // game time
    };
    struct GrenadeReport {
        float spread = 0;
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 angularVelocity{0.0f};
        double time = 0;
    };
    // How many reports of each kind are kept (the latest).
    static constexpr std::size_t kHistory = 64;

    int ViewID = 1001;

    void SetFPState(int state);
    int FPState() const { return _fpState; }
    void IsFire(int gunType, const glm::vec3& point);
    void IsFireGrenade(float spread, const glm::vec3& position, const glm::quat& rotation,
                       const glm::vec3& angularVelocity);

    const std::deque<FireReport>& fires() const { return _fires; }
    const std::deque<GrenadeReport>& grenades() const { return _grenades; }
    std::int64_t fireCount() const { return _fireCount; }
    std::int64_t grenadeCount() const { return _grenadeCount; }
    std::int64_t stateChanges() const { return _stateChanges; }

private:
    int _fpState = 0;
    std::deque<FireReport> _fires;
    std::deque<GrenadeReport> _grenades;
    std::int64_t _fireCount = 0, _grenadeCount = 0, _stateChanges = 0;
};

}  // namespace zr
