/*
 * Keeps one popup reachable through a shared handle: the first to wake takes the slot, a later one
 * destroys its own object, and the holder empties the slot when it is destroyed. Opening switches
 * the container on, and the button leads to the shop link.
 */
#include "game/startup/UpdatePopup.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "game/config/ConfigWeb.h"

namespace zr {
namespace {
Handle<UpdatePopup>& Registered() {
    static Handle<UpdatePopup>* slot = [] {
        auto* s = new Handle<UpdatePopup>();
        StaticState::Register([] { Registered().Reset(); });
        return s;
    }();
    return *slot;
}
}  // namespace

UpdatePopup* UpdatePopup::Instance() { return Registered().Get(); }

void UpdatePopup::Awake() {
    // A duplicate leaves before subscribing to its button, so only the registered popup answers
    // clicks.
    if (Registered()) {
        Object::Destroy(&gameObject());
        return;
    }
    Registered() = this;
    if (_updateButton) _click = _updateButton->onClick.Scoped([this] { OpenMarket(); });
}

void UpdatePopup::OnDestroy() {
    // A duplicate being destroyed comes through here too; the check keeps it from clearing the
    // registered popup's slot.
    if (Registered().Get() == this) Registered().Reset();
}

void UpdatePopup::OpenWindow() {
    if (_container) _container->SetActive(true);
}

// The link is read at the click, so a configuration set after Awake still counts.
void UpdatePopup::OpenMarket() { Application::OpenURL(ConfigWeb::Data().ShopLink); }

void UpdatePopup::Deserialize(const FieldReader& in) {
    in.Ref("_container", _container);
    in.Ref("_updateButton", _updateButton);
}

}  // namespace zr
