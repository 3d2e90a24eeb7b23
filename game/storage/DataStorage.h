// The one facade through which the profile code reads and writes persisted values. Each key
// holds an int, a float or a string; records are flattened into strings by their owners.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/storage/IDataHandler.h"

namespace zr {

class DataStorage {
public:
    static DataStorage& Instance();

    // Stores ints, floats and strings and flushes them to disk; other types store nothing.
    template <class T>
    void Save(std::string_view key, const T& value) {
        _handler->Save(key, value);
    }
    bool HasKey(std::string_view key) { return _handler->HasKey(key); }
    int GetInt(std::string_view key, int defaultValue) { return _handler->GetInt(key, defaultValue); }
    // 0 when absent.
    float GetFloat(std::string_view key) { return _handler->GetFloat(key); }
    // Empty when absent.
    std::string GetString(std::string_view key) { return _handler->GetString(key); }
    void DeleteKey(std::string_view key) { _handler->DeleteKey(key); }
    // The saves (and deletions) `saves` makes reach the disk in one flush: all of them or none.
    bool SaveTogether(const std::function<void()>& saves) { return _handler->SaveTogether(saves); }

private:
    DataStorage() = default;
    void Init();

    std::unique_ptr<IDataHandler> _handler;
};

}  // namespace zr
