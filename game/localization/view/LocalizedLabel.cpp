/*
 * Looks up the key's text and hands it to the derived view's UpdateText, at Start, on a language
 * change and, once started, from SetKey.
 */
#include "game/localization/view/LocalizedLabel.h"

#include "engine/assets/FieldReader.h"
#include "game/localization/LocalizationController.h"

namespace zr {

void LocalizedLabel::SetKey(std::string key) {
    _key = std::move(key);
    if (_started) Refresh();
}

void LocalizedLabel::Deserialize(const FieldReader& in) {
    in.Read("_key", _key);
}

void LocalizedLabel::Start() {
    _started = true;
    Refresh();
    _languageChanged =
        LocalizationController::Language().Changed.Scoped([this](const std::string&) { Refresh(); });
}

void LocalizedLabel::OnDestroy() {
    // The handler captures a bare this, so it must not outlive the object.
    _languageChanged.Reset();
}

void LocalizedLabel::Refresh() {
    UpdateText(LocalizationController::Get(_key));
}

}  // namespace zr
