// IDataHandler on the engine's settings store.
#pragma once

#include "game/storage/IDataHandler.h"

namespace zr {

// Implements the storage seam by passing each call to the static Prefs interface; it has no
// fields, so all instances act on the same keys and the same mark.
class PrefsDataHandler : public IDataHandler {
public:
    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key, int defaultValue) override;
    float GetFloat(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    bool Flush() override;
    SaveProblem LastProblem() override;
    void Mark() override;
    std::vector<std::string> RevertToMark() override;
    void ClearMark() override;

protected:
    // Reached through Save<T>, which has already converted the value to a StoredValue.
    void SaveValue(std::string_view key, const StoredValue& value) override;
};

}  // namespace zr
