/*
 * Loads the references to an icon's picture, label and turning part, and on waking takes the
 * RectTransform of its own object as its place.
 */
#include "game/hud/MiniMapIcon.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace zr {

void MiniMapIcon::Deserialize(const FieldReader& in) {
    in.Ref("Image", Image);
    in.Ref("Text", Text);
    in.Ref("IconRectTransform", IconRectTransform);
}

void MiniMapIcon::Awake() {
    if (!RectTransform) RectTransform = GetComponent<zr::RectTransform>();
}

}  // namespace zr
