// A transient banner for short notices ("no video is available right now"): it slides in from
// the top of the screen, stays for the given time and slides out. One instance per process
// (kept across scenes); a second copy destroys itself. Made from "GUI/GlobalMessage" when a
// message is shown and none exists.
#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace zr {

class FieldReader;
class Label;

class GlobalMessage : public Component {
public:
    static constexpr std::string_view ResourcePath = "GUI/GlobalMessage";
    // Banner positions on the reference canvas: hidden above the top edge, and shown.
    static constexpr glm::vec3 START_POS{0.0f, 850.0f, 0.0f};
    static constexpr glm::vec3 END_POS{0.0f, 8.0f, 0.0f};

    static GlobalMessage* Instance();
    // Shows `text` for `timeOnScreen` seconds (game time), replacing a message on screen.
    static void ShowMessage(const std::string& text, float timeOnScreen);

    void Show(const std::string& text, float timeOnScreen);

    // Development check: set it to see the banner with a test message.
    bool isDone = false;

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Routine Animate(float timeOnScreen);
    void PlaceBanner(const glm::vec3& position);

    Handle<GameObject> _messageObject;
    Handle<Label> _message;
    RoutineHandle _disableProcess;
};

}  // namespace zr
