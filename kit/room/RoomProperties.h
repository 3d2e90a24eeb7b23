// Named values of a match room or of one of its players, as the networking service keeps them:
// whole numbers, decimals, flags and texts by key, in the order they were first set. A change
// of a value raises Changed with its key, so scores can be watched.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

namespace zr {

using RoomValue = std::variant<int, float, bool, std::string>;

class RoomProperties {
public:
    RoomProperties() = default;
    RoomProperties(const RoomProperties&) = delete;
    RoomProperties& operator=(const RoomProperties&) = delete;

    // Sets a value; Changed is raised only when the value (or its kind) differs from before.
    void Set(std::string_view key, RoomValue value);
    // Adds to a whole-number value (absent counts as 0) and returns the new value.
    int Add(std::string_view key, int delta);

    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    const RoomValue* Find(std::string_view key) const;
    // The value as that kind; `fallback` when absent or of another kind.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    std::string GetString(std::string_view key, std::string fallback = {}) const;

    const std::vector<std::pair<std::string, RoomValue>>& entries() const { return _entries; }
    void Clear() { _entries.clear(); }

    Event<const std::string&> Changed;

private:
    std::vector<std::pair<std::string, RoomValue>> _entries;
};

}  // namespace zr
