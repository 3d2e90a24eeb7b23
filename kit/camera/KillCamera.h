// The camera that takes over when the local player dies. Following the killer, it stays near the
// body and keeps the killer in view while it lives; observing the death, it stands a little above
// and behind the body and looks at it. Its screen names the killer and can fade to black before
// the respawn.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class CanvasGroup;
class FieldReader;
class Label;

class KillCamera : public Component {
public:
    enum class Mode { FollowKiller = 0, ObserveDeath = 1 };

    float distance = 3.5f;   // metres from the body
    float height = 2.0f;     // metres above it
    float turnSpeed = 5.0f;  // 1/seconds the view turns towards what it watches
    float fadeTime = 0.6f;   // seconds of the fade to black

    // Starts watching: `body` is what died (the ragdoll), `killer` who did it (may be null).
    void SetUp(Mode mode, GameObject* body, GameObject* killer, const std::string& killerName);
    Mode mode() const { return _mode; }
    // What the camera looks at now: the killer while it is there, else the body.
    GameObject* target() const;

    void ShowScreen(bool show);
    bool isScreenShown() const;
    // Fades the screen to black over fadeTime.
    void FadeOut();
    float fade() const;

    // Fields: "distance", "height", "turnSpeed", "fadeTime", "screen" (path of the screen's
    // object), "killerLabel" (path of a Label), "fader" (path of a CanvasGroup).
    void Deserialize(const FieldReader& in);

protected:
    void LateUpdate() override;

private:
    glm::vec3 Focus(const GameObject& object) const;

    Mode _mode = Mode::ObserveDeath;
    Handle<GameObject> _body, _killer, _screen;
    Handle<Label> _killerLabel;
    Handle<CanvasGroup> _fader;
    bool _fading = false;
};

}  // namespace zr
