// Where the localisation table lives and which language stands in when no other is chosen or a
// text is missing. One process-wide asset, loaded from the resource "LocalizationSettings".
#pragma once

#include <optional>
#include <string>

#include "game/storage/SingletonAsset.h"
#include "game/storage/SingletonAttributes.h"

namespace zr {

class FieldReader;

class LocalizationSettings : public SingletonAsset<LocalizationSettings> {
public:
    static constexpr AssetAttribute Asset{"Assets/Localization", "LocalizationSettings", ".asset"};

    // Language name used when no other is chosen, and as the fallback for missing texts.
    std::string DefaultLanguage = "English";
    // Resource path of the table's CSV text (the asset's "Asset" field; "Asset" itself names the
    // attribute above in C++).
    std::string TablePath = "Localization/Localization";
    // Only the tooling that imports the table reads these.
    std::string _tableId;
    std::string _sheetId;
    std::string _assetFolder;

    // The table's text, or none (logged) when the resource is missing.
    std::optional<std::string> LoadTable() const;

    void Deserialize(const FieldReader& in);
};

}  // namespace zr
