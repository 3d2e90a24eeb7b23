/*
 * Loads a light's settings from data, passing intensity, range and cone angle through their
 * setters so that loaded values obey the same limits as values set in code.
 */
#include "engine/render/Light.h"

#include <algorithm>
#include <string>

#include "engine/assets/FieldReader.h"

namespace zr {

void Light::SetSpotAngle(float degrees) {
    _spotAngle = std::clamp(degrees, 1.0f, 179.0f);
}

void Light::Deserialize(const FieldReader& in) {
    // In a prefab "type" already names the component ("Light"), so the kind goes in "lightType".
    std::string component;
    // True only when "type" is the text "Light", which must not be tried as a kind. A lone "type":
    // "Spot" is still read as the kind, but "lightType" wins when present.
    const bool typeNamesComponent =
        in.Kind("type") == JsonKind::String && in.Read("type", component) && component == "Light";
    in.ReadEnum(
        in.Has("lightType") || typeNamesComponent ? "lightType" : "type", _type,
        {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}});
    in.Read("color", _color);
    if (in.Read("intensity", _intensity)) SetIntensity(_intensity);
    if (in.Read("range", _range)) SetRange(_range);
    if (in.Read("spotAngle", _spotAngle)) SetSpotAngle(_spotAngle);
    in.ReadEnum("shadows", _shadows,
                {{"None", LightShadows::None}, {"Hard", LightShadows::Hard}, {"Soft", LightShadows::Soft}});
}

}  // namespace zr
