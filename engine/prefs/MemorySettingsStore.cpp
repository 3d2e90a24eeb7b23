/*
 * Keeps typed settings in a map and can take back a group of changes. Setters meet in Store, and
 * the deletes follow the same order: Remember saves the old value if a mark is set, the map
 * changes, then Changed tells a subclass. Getters share Read, which falls back to the caller's
 * default.
 */
#include "engine/prefs/MemorySettingsStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/internal/SettingsFile.h"

namespace zr {

// The stored kind must match exactly, with no conversion: after SetInt("a", 3), GetFloat("a",
// 1.0f) gives 1.0.
template <class T>
T MemorySettingsStore::Read(std::string_view key, T defaultValue, const char* operation,
                            const char* expected) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (auto v = std::get_if<T>(&it->second)) return *v;
    if (_reportedKeys.insert(std::string(key)).second) {
        Log::Warning(std::string("[SettingsStore::") + operation + "] '" + std::string(key) + "' holds " +
                     internal::DescribeSettingsValue(it->second) + " where " + expected +
                     " is expected; its default is used");
    }
    return defaultValue;
}

void MemorySettingsStore::Remember(std::string_view key) {
    // Later changes keep the first record: with 1 held at Mark, setting 2 and then 3 still reverts
    // to 1.
    if (!_marked || _beforeMark.find(key) != _beforeMark.end()) return;
    auto it = _values.find(key);
    _beforeMark.emplace(std::string(key),
                        it == _values.end() ? std::nullopt : std::optional<Value>(it->second));
}

// A second Mark drops the earlier records, so a revert then goes back only to the newer mark.
void MemorySettingsStore::Mark() {
    _marked = true;
    _beforeMark.clear();
}

std::vector<std::string> MemorySettingsStore::RevertToMark() {
    std::vector<std::string> keys;
    for (auto& [key, before] : _beforeMark) {
        // An empty optional means the key was absent at its first change, so reverting removes it.
        if (before)
            _values.insert_or_assign(key, std::move(*before));
        else
            _values.erase(key);
        _reportedKeys.erase(key);
        Changed(key);
        keys.push_back(key);
    }
    ClearMark();
    return keys;
}

void MemorySettingsStore::ClearMark() {
    _marked = false;
    _beforeMark.clear();
}

void MemorySettingsStore::Store(std::string_view key, Value value) {
    // Must come before the assignment, or the new value would be recorded as the old one.
    Remember(key);
    _values.insert_or_assign(std::string(key), std::move(value));
    // A fresh value of the wrong kind may be logged again.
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
    Remember(key);
    _values.erase(it);
    Changed(key);
}

void MemorySettingsStore::DeleteAll() {
    for (const auto& [key, value] : _values) Remember(key);
    // The copy keeps the key text alive for Changed, which runs once the map is already empty.
    auto keys = _values;
    _values.clear();
    for (auto& [key, value] : keys) Changed(key);
}

}  // namespace zr
