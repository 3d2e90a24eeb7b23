// The big notices of a match: "get ready" over the start countdown's seconds, and while the
// local player is dead (and will come back) "respawn in N", the whole seconds left before the
// game data's respawn time has passed since the death. Neither shows while the phone's controls
// are being placed (their hint and "done" stand there).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Label;
class WindowMobileButtonSettings;

class MatchNotices : public Component {
public:
    // "Respawn in N" for `secondsLeft` (rounded up), in the current language.
    static std::string RespawnText(float secondsLeft);

    // Fields: "_getReady", "_respawn" (Labels by path).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    Handle<Label> _getReady, _respawn;
    Handle<WindowMobileButtonSettings> _placing;
    float _diedAt = -1;  // game time of the local player's death; -1 while alive
    Subscription _death, _spawn;
};

}  // namespace zr
