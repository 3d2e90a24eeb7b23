/*
 * Loads the localisation table as text and fills the settings from their serialized fields.
 */
#include "game/localization/LocalizationSettings.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace zr {

std::optional<std::string> LocalizationSettings::LoadTable() const {
    auto text = Resources::LoadText(TablePath, ".csv");
    if (!text)
        Log::Error("[LocalizationSettings::LoadTable] Localization table '" + TablePath + "' not found");
    return text;
}

void LocalizationSettings::Deserialize(const FieldReader& in) {
    in.Read("DefaultLanguage", DefaultLanguage);
    // The data calls this field "Asset"; LoadTable looks the path up with the ".csv" extension.
    in.Read("Asset", TablePath);
    in.Read("_tableId", _tableId);
    in.Read("_sheetId", _sheetId);
    in.Read("_assetFolder", _assetFolder);
}

}  // namespace zr
