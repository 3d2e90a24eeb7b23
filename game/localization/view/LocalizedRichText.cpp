/*
 * Sends the looked-up text to a label, resolving the label when a text arrives and keeping it for
 * later ones.
 */
#include "game/localization/view/LocalizedRichText.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace zr {

void LocalizedRichText::Deserialize(const FieldReader& in) {
    LocalizedLabel::Deserialize(in);
    in.Ref("_label", _label);
}

void LocalizedRichText::UpdateText(const std::string& text) {
    if (!_label) {
        _label = GetComponent<Label>();
        // A label assigned in the data does not pass here and keeps its own rich-text setting.
        if (_label) _label->SetRichText(true);
    }
    if (_label)
        _label->SetText(text);
    else
        Log::Warning("[LocalizedRichText::UpdateText] No label on '" + gameObject().name() + "' for key '" +
                     key() + "'");
}

}  // namespace zr
