// IDataHandler on the engine's settings store. Every save is flushed to disk before it returns
// (outside SaveTogether); deleting a key is not.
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
    bool SaveTogether(const std::function<void()>& saves) override;

protected:
    void SaveValue(std::string_view key, const StoredValue& value) override;

private:
    int _heldFlushes = 0;  // depth of SaveTogether calls
};

}  // namespace zr
