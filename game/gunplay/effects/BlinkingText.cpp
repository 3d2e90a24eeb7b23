/*
 * Touches the label only once timer reaches 0.5 or 1, so until then the label keeps the state it
 * had; at 1 the count starts over.
 */
#include "game/gunplay/effects/BlinkingText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"

namespace zr {

void BlinkingText::Awake() {
    _text = GetComponent<Label>();
}

void BlinkingText::Update() {
    Label* text = _text.Get();
    if (!text) return;
    timer += Time::deltaTime();
    if (timer >= 1) {
        text->SetEnabled(false);
        timer = 0;
    } else if (timer >= 0.5f) {
        text->SetEnabled(true);
    }
}

}  // namespace zr
