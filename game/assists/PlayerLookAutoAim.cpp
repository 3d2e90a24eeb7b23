/*
 * Puts the aim assist between the player's raw look input and the kit's look. Start builds the
 * PlayerAutoAim and registers CorrectInput with FirstPersonLook as its input correction, and
 * OnDestroy takes it out again.
 */
#include "game/assists/PlayerLookAutoAim.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/assists/PlayerAutoAim.h"
#include "game/config/GameOptions.h"
#include "game/gunplay/gun/zr_GunManager.h"
#include "kit/controller/FirstPersonLook.h"
#include "kit/controller/PlayerSettings.h"

namespace zr {

PlayerLookAutoAim::PlayerLookAutoAim() = default;
PlayerLookAutoAim::~PlayerLookAutoAim() = default;

void PlayerLookAutoAim::Deserialize(const FieldReader& in) { in.Ref("aimSource", _aimSource); }

void PlayerLookAutoAim::Start() {
    _look = GetComponent<FirstPersonLook>();
    // A deserialized aimSource wins over the settings' camera; with neither, the player object
    // itself is the source.
    if (!_aimSource)
        if (const PlayerSettings* settings = GetComponent<PlayerSettings>(); settings && settings->PlayerCamera)
            _aimSource = &settings->PlayerCamera->gameObject();
    GameObject* source = _aimSource ? _aimSource.Get() : &gameObject();
    _autoAim = std::make_unique<PlayerAutoAim>(source->transform(), gameObject().GetComponentInChildren<zr_GunManager>());
    // The callback holds a bare this, so OnDestroy has to clear it before the component goes away.
    if (FirstPersonLook* look = _look.Get())
        look->SetInputCorrection([this](glm::vec2 input) { return CorrectInput(input); });
}

void PlayerLookAutoAim::OnDestroy() {
    if (FirstPersonLook* look = _look.Get()) look->SetInputCorrection(nullptr);
}

glm::vec2 PlayerLookAutoAim::CorrectInput(glm::vec2 input) {
    if (!GameOptions::IsAutoAim() || !_autoAim) return input;
    // The auto-aim counts pitch input upwards; an inverted look reads it the other way.
    const FirstPersonLook* look = _look.Get();
    // Flips pitch on the way in and back on the way out. Inverted, an input.y of 2 goes in as -2;
    // a correction of 0.5 gives (-2 - 0.5) * -1 = 2.5.
    const float up = look && look->invertY ? -1.0f : 1.0f;
    const glm::vec3 correction = _autoAim->CalculateAutoAim({input.y * up, input.x});
    return {input.x + correction.y, (input.y * up - correction.x) * up};
}

}  // namespace zr
