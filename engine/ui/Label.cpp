#include "engine/ui/Label.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void Label::Deserialize(const FieldReader& in) {
    in.Read("text", _text);
    in.Read("color", _color);
    in.Read("fontSize", _fontSize);
    in.Read("richText", _richText);
}

}  // namespace zr
