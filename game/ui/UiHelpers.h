// Small helpers the windows share: binding a button's tap, showing or hiding a referenced
// element, setting a referenced label, and opening a link that came from outside the game.
#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace zr {

// Subscribes `action` to the button's taps; an empty subscription when there is no button.
inline Subscription BindClick(const Handle<Button>& button, std::function<void()> action) {
    return button ? button->onClick.Scoped(std::move(action)) : Subscription();
}

template <class T>
void SetShown(const Handle<T>& element, bool shown) {
    if (!element) return;
    if constexpr (std::is_same_v<T, GameObject>)
        element->SetActive(shown);
    else
        element->gameObject().SetActive(shown);
}

inline void SetText(const Handle<Label>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// Opens `link` when it is a web page; links come from the configuration or the backend, and
// anything else (another scheme, a file) is refused with a warning naming `who`.
bool OpenWebLink(const std::string& link, const std::string& who);

}  // namespace zr
