// A localised rich-text label (markup such as <color> kept): the Label is `_label` or, when not
// set, the one on the same object (switched to rich text).
#pragma once

#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "game/localization/view/LocalizedLabel.h"

namespace zr {

class LocalizedRichText : public LocalizedLabel {
public:
    void Deserialize(const FieldReader& in);

protected:
    void UpdateText(const std::string& text) override;

private:
    Handle<Label> _label;
};

}  // namespace zr
