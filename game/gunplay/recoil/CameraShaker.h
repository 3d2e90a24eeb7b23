// The player camera's shake, on the camera: the match hub's shake hook lands here. Each shake
// (weapon fire, damage taken, an explosion) runs under a key for its preset's Duration, eased in
// over fadeInTime and out towards the end, as layered noise of the preset's amplitude (degrees),
// frequency, octaves and bursts, scaled by its influence; a new shake under the same key takes
// the old one's place. The shakes turn the camera on top of where the look points it.
#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/weapons/ShakerPresent.h"

namespace zr {

class CameraShaker : public Component {
public:
    // The shaker the hub's hook reaches, or null.
    static CameraShaker* Active();

    void Shake(float influence, const ShakerPresent& preset, std::string_view key);
    // The turn the shakes give the camera this frame (Euler degrees).
    const glm::vec3& offset() const { return _offset; }
    int runningCount() const { return static_cast<int>(_running.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Running {
        std::string key;
        ShakerPresent preset;
        float influence = 1;
        float time = 0;
        float seed = 0;
    };
    static glm::vec3 Sample(const Running& shake);

    std::vector<Running> _running;
    glm::vec3 _offset{0.0f};
    glm::quat _applied{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace zr
