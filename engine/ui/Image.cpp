/*
 * Loads an image's settings and keeps its fill amount between 0 and 1, whether set by code or read
 * from data.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"

namespace zr {

void Image::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void Image::Deserialize(const FieldReader& in) {
    ReadGraphic(in);
    in.Read("sprite", _sprite);
    // In a prefab "type" names the component itself; the image's kind is "imageType".
    in.ReadEnum("imageType", _type,
                {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Tiled", Type::Tiled}, {"Filled", Type::Filled}});
    in.ReadEnum("fillMethod", _fillMethod,
                {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical},
                 {"Radial90", FillMethod::Radial90}, {"Radial180", FillMethod::Radial180},
                 {"Radial360", FillMethod::Radial360}});
    // Read into a local that starts from the current value, so that loaded data passes through the
    // same clamp: 1.5 is stored as 1.
    if (float amount = _fillAmount; in.Read("fillAmount", amount)) SetFillAmount(amount);
    in.Read("fillOrigin", _fillOrigin);
    in.Read("fillClockwise", _fillClockwise);
    in.Read("preserveAspect", _preserveAspect);
}

}  // namespace zr
