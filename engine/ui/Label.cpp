/*
 * Loads a label's fields and strips markup afresh on each visibleText() call, leaving the stored
 * text as set.
 */
#include "engine/ui/Label.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/RichText.h"

namespace zr {

std::string Label::visibleText() const { return _richText ? RichText::Strip(_text) : _text; }

void Label::Deserialize(const FieldReader& in) {
    ReadGraphic(in);
    in.Read("text", _text);
    in.Read("fontSize", _fontSize);
    in.Read("richText", _richText);
}

}  // namespace zr
