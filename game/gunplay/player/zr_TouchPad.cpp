/*
 * Turns the free finger's movement into look input. Update polls the touch helper and stores the
 * frame's pixels, GetInput scales them for the look component, and the round-end and death events
 * clear them, as does disabling the pad.
 */
#include "game/gunplay/player/zr_TouchPad.h"

#include "engine/core/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/gunplay/gun/zr_TouchHelper.h"
#include "game/match/zr_EventHandler.h"

namespace zr {
namespace {

Handle<zr_TouchPad>& Slot() {
    static Handle<zr_TouchPad> slot;
    return slot;
}

}  // namespace

zr_TouchPad* zr_TouchPad::Instance() {
    // An empty slot triggers a new search, so another pad can be found after the old one is gone.
    if (!Slot()) Slot() = Engine::Current().FindObjectOfType<zr_TouchPad>();
    return Slot().Get();
}

void zr_TouchPad::OnEnable() {
    _roundEnd = zr_EventHandler::OnRoundEnd().Scoped([this] { Reset(); });
    _death = zr_EventHandler::onLocalPlayerDeath().Scoped([this] { Reset(); });
}

void zr_TouchPad::OnDisable() {
    _roundEnd.Reset();
    _death.Reset();
    Reset();
}

glm::vec2 zr_TouchPad::GetInput(float sensitivity) const {
    const float dt = Time::deltaTime();
    // For example, 10 pixels at sensitivity 5 and a 0.02 s frame give 1.
    return {_horizontal * sensitivity * dt, _vertical * sensitivity * dt};
}

void zr_TouchPad::Reset() { _vertical = _horizontal = 0; }

void zr_TouchPad::Update() {
    const zr_TouchHelper* helper = zr_TouchHelper::Instance();
    Touch touch;
    if (!helper || !helper->GetUsableTouch(touch)) return;
    m_TouchID = touch.fingerId;
    const bool moved = touch.phase == TouchPhase::Moved;
    _horizontal = moved ? touch.deltaPosition.x : 0.0f;
    _vertical = moved ? touch.deltaPosition.y : 0.0f;
}

}  // namespace zr
