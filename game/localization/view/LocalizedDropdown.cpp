/*
 * Writes the text of key i into option i of a dropdown. Start shows the texts and then subscribes
 * to the language change; after that the event and SetKeys both lead to Refresh, which works on a
 * copy of the present options and sets it back.
 */
#include "game/localization/view/LocalizedDropdown.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/localization/LocalizationController.h"

namespace zr {

void LocalizedDropdown::SetKeys(std::vector<std::string> keys) {
    _keys = std::move(keys);
    // Before Start the keys are just stored, since Start refreshes anyway.
    if (_started) Refresh();
}

void LocalizedDropdown::Deserialize(const FieldReader& in) {
    in.Read("_keys", _keys);
    in.Ref("_dropdown", _dropdown);
}

void LocalizedDropdown::Start() {
    _started = true;
    Refresh();
    _languageChanged =
        LocalizationController::Language().Changed.Scoped([this](const std::string&) { Refresh(); });
}

void LocalizedDropdown::OnDestroy() {
    _languageChanged.Reset();
}

void LocalizedDropdown::Refresh() {
    if (!_dropdown) _dropdown = GetComponent<Dropdown>();
    if (!_dropdown) {
        Log::Warning("[LocalizedDropdown::Refresh] No dropdown on '" + gameObject().name() + "'");
        return;
    }
    // Options beyond the keys keep their text; images stay with their option.
    std::vector<Dropdown::OptionData> options = _dropdown->options();
    // The list grows but does not shrink: three keys on two options add a third.
    if (options.size() < _keys.size()) options.resize(_keys.size());
    for (std::size_t i = 0; i < _keys.size(); ++i) options[i].text = LocalizationController::Get(_keys[i]);
    _dropdown->SetOptions(std::move(options));  // keeps the chosen option, raises nothing
}

}  // namespace zr
