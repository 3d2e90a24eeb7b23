// The seam under DataStorage: where persisted values go. Save<T> stores ints, floats and strings;
// any other type is passed on as unsupported and stored nowhere.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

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
    // Runs `saves` with their flushes held back and then flushes once, so a crash leaves all of
    // them on disk or none. A call inside another joins the outer one. False when the flush failed.
    virtual bool SaveTogether(const std::function<void()>& saves) = 0;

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
