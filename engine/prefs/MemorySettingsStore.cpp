/*
 * Keeps int, float and string values in one map, with each typed setter and getter passing through
 * the shared Store or Read. A write or delete changes the map first and then calls Changed, the
 * hook that lets a derived store note which keys to save. Reads look at the map alone and fall
 * back to the caller's default.
 */
#include "engine/prefs/MemorySettingsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/internal/SettingsFile.h"

namespace zr {

template <class T>
T MemorySettingsStore::Read(std::string_view key, T defaultValue, const char* operation,
                            const char* expected) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // The held type must match exactly, with no conversion: an int 3 read through GetFloat gives
    // the default, not 3.0.
    if (auto v = std::get_if<T>(&it->second)) return *v;
    if (_reportedKeys.insert(std::string(key)).second) {
        Log::Warning(std::string("[SettingsStore::") + operation + "] '" + std::string(key) + "' holds " +
                     internal::DescribeSettingsValue(it->second) + " where " + expected +
                     " is expected; its default is used");
    }
    return defaultValue;
}

void MemorySettingsStore::Store(std::string_view key, Value value) {
    _values.insert_or_assign(std::string(key), std::move(value));
    // The new value may be of another kind, so a later mismatch on this key is logged again.
    _reportedKeys.erase(std::string(key));
    Changed(key);
}

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    return Read<int>(key, defaultValue, "GetInt", "a whole number");
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Read<float>(key, defaultValue, "GetFloat", "a decimal number");
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Read<std::string>(key, std::string(defaultValue), "GetString", "text");
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    Changed(key);
}

void MemorySettingsStore::DeleteAll() {
    // The copy keeps the key text alive for the views given to Changed, which by then sees an
    // already empty map.
    auto keys = _values;
    _values.clear();
    for (auto& [key, value] : keys) Changed(key);
}

}  // namespace zr
