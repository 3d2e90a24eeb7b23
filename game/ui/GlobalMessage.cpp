/*
 * Keeps one registered banner and moves it with a routine. ShowMessage creates the banner when
 * none is registered, Awake registers it, and Show sets the text and restarts Animate, which
 * slides the banner in, lets it wait, slides it out and hides it. Hiding switches off
 * _messageObject and leaves the registration alone, so the next message finds the same instance.
 */
#include "game/ui/GlobalMessage.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace zr {
namespace {

constexpr float kHideTime = 0.3f;  // seconds the banner takes to leave

// The slot is allocated once and not freed; the registered callback only empties it, so the
// reference stays valid after a reset.
Handle<GlobalMessage>& Registered() {
    static Handle<GlobalMessage>* slot = [] {
        auto* s = new Handle<GlobalMessage>();
        StaticState::Register([] { Registered().Reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

GlobalMessage* GlobalMessage::Instance() {
    return Registered().Get();
}

void GlobalMessage::ShowMessage(const std::string& text, float timeOnScreen) {
    // Relies on Awake running within Instantiate, since the instance is looked up again on the
    // next line.
    if (!Instance()) Resources::Instantiate(ResourcePath);
    GlobalMessage* instance = Instance();
    if (!instance) {
        Log::Error("[GlobalMessage::ShowMessage] No message banner; not shown: " + text);
        return;
    }
    instance->Show(text, timeOnScreen);
}

void GlobalMessage::Awake() {
    if (Registered()) {
        Object::Destroy(&gameObject());
        return;
    }
    Registered() = this;
    if (!transform().parent()) DontDestroyOnLoad(gameObject());
    if (_messageObject) _messageObject->SetActive(false);
}

void GlobalMessage::OnDestroy() {
    // A duplicate that Awake turned away must not clear the first banner's registration.
    if (Registered().Get() == this) Registered().Reset();
}

void GlobalMessage::Update() {
    if (!isDone) return;
    isDone = false;
    Show("Something goes wrong...", 2.0f);
}

void GlobalMessage::Show(const std::string& text, float timeOnScreen) {
    if (_message) _message->SetText(text);
    if (_messageObject) _messageObject->SetActive(true);
    // Two running routines would both place the banner, and the older one would hide it too early.
    StopRoutine(_disableProcess);
    _disableProcess = StartRoutine(Animate(timeOnScreen));
}

Routine GlobalMessage::Animate(float timeOnScreen) {
    // In: the factor speeds up as the time runs out, so the banner arrives early and waits.
    float remaining = timeOnScreen;
    float factor = 0;
    while (remaining > 0) {
        PlaceBanner(glm::mix(START_POS, END_POS, std::clamp(factor, 0.0f, 1.0f)));
        const float dt = Time::deltaTime();
        // With timeOnScreen 2 and short frames the factor reaches 1 after about 0.79 s, leaving
        // some 1.21 s at rest. The loop condition keeps remaining above 0, so the division is
        // defined.
        factor += dt * (timeOnScreen / remaining);
        remaining -= dt;
        co_await Frame{};
    }
    remaining = kHideTime;
    factor = 0;
    while (remaining > 0) {
        PlaceBanner(glm::mix(END_POS, START_POS, std::clamp(factor, 0.0f, 1.0f)));
        const float dt = Time::deltaTime();
        factor += dt * (kHideTime / remaining);
        remaining -= dt;
        co_await Frame{};
    }
    if (_messageObject) _messageObject->SetActive(false);
}

void GlobalMessage::PlaceBanner(const glm::vec3& position) {
    if (!_messageObject) return;
    // A banner on a canvas is laid out by its rectangle; the transform does not move it.
    if (auto* rect = _messageObject->GetComponent<RectTransform>())
        rect->SetAnchoredPosition(glm::vec2(position));
    else
        _messageObject->transform().SetLocalPosition(position);
}

void GlobalMessage::Deserialize(const FieldReader& in) {
    in.Ref("_messageObject", _messageObject);
    in.Ref("_message", _message);
    in.Read("isDone", isDone);
}

}  // namespace zr
