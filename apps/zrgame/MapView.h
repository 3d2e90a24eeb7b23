// `zrgame --map NAME|N`: straight into a map without the start-up, for looking at a map and for
// the client's own tests and benchmarks. A map with its match objects plays a match for the
// player; when the map brings neither a camera nor a match, a free camera stands at eye height
// on the player spawn point that sees furthest into the map: mouse look while the pointer is
// captured, WASD to move, Q and E down and up, Shift faster.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace zr {

class Engine;

class FreeCamera : public Component {
public:
    static constexpr float kEyeHeight = 1.7f;

    bool look = false;  // the client turns mouse look on while the pointer is captured
    float speed = 5;    // metres per second
    float turn = 2.0f;  // degrees per unit of the "Mouse X"/"Mouse Y" axes

protected:
    void Update() override;

private:
    float _yaw = 0, _pitch = 0;
    bool _started = false;
};

class MapView {
public:
    // Loads the map scene (a scene name, or an index into the game data's maps) and makes sure a
    // camera looks at it. False (with a message on standard error) when there is no such map.
    static bool Open(Engine& engine, const std::string& map);
};

}  // namespace zr
