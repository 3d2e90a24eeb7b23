// The seam under DataStorage: where persisted values go. Save<T> stores ints, floats and strings;
// any other type is passed on as unsupported and stored nowhere. Values are held until Flush
// writes them; changes since a mark can be taken back.
#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/prefs/SettingsStore.h"

namespace zr {

class IDataHandler {
public:
    // monostate marks a type the store does not keep.
    using StoredValue = std::variant<std::monostate, int, float, std::string>;

    virtual ~IDataHandler() = default;

    template <class T>
    void Save(std::string_view key, const T& value) {
        SaveValue(key, ToStored(value));
    }
    virtual bool HasKey(std::string_view key) = 0;
    virtual int GetInt(std::string_view key, int defaultValue) = 0;
    virtual float GetFloat(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    // Writes what is held to disk; false (and why, in LastProblem) when it could not.
    virtual bool Flush() = 0;
    virtual SaveProblem LastProblem() = 0;
    // See SettingsStore: remember what keys held from here, put them back, or forget them.
    virtual void Mark() = 0;
    virtual std::vector<std::string> RevertToMark() = 0;
    virtual void ClearMark() = 0;

protected:
    virtual void SaveValue(std::string_view key, const StoredValue& value) = 0;

private:
    template <class T>
    static StoredValue ToStored(const T& value) {
        if constexpr (std::is_same_v<T, int>) return value;
        else if constexpr (std::is_same_v<T, float>) return value;
        else if constexpr (std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, std::nullptr_t>)
            return std::string(std::string_view(value));
        else return std::monostate{};
    }
};

}  // namespace zr
