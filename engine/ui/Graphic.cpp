/*
 * Looks up the element's RectTransform on each call and loads the fields that Image, Label and
 * RawImage share.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/FieldReader.h"
#include "engine/ui/RectTransform.h"

namespace zr {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

void Graphic::ReadGraphic(const FieldReader& in) {
    in.Read("color", _color);
    in.Read("raycastTarget", _raycastTarget);
}

}  // namespace zr
