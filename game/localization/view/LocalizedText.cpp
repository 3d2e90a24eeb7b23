/*
 * Sends the looked-up text to a label and leaves the label's rich-text setting as it is.
 */
#include "game/localization/view/LocalizedText.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zr {

void LocalizedText::Deserialize(const FieldReader& in) {
    LocalizedLabel::Deserialize(in);
    in.Ref("_label", _label);
}

void LocalizedText::UpdateText(const std::string& text) {
    // Runs while the handle is empty, so a failed search is repeated with the next text.
    if (!_label) _label = GetComponent<Label>();
    if (_label)
        _label->SetText(text);
    else
        Log::Warning("[LocalizedText::UpdateText] No label on '" + gameObject().name() + "' for key '" +
                     key() + "'");
}

}  // namespace zr
