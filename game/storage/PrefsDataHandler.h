// IDataHandler on the engine's settings store. Every save is flushed to disk before it returns;
// deleting a key is not.
#pragma once

#include "game/storage/IDataHandler.h"

namespace zr {

class PrefsDataHandler : public IDataHandler {
public:
    bool HasKey(std::string_view key) override;
    int GetInt(std::string_view key, int defaultValue) override;
    float GetFloat(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    void DeleteKey(std::string_view key) override;

protected:
    void SaveValue(std::string_view key, const StoredValue& value) override;
};

}  // namespace zr
