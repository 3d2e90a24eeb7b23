#include "engine/prefs/MemorySettingsStore.h"

namespace zr {

void MemorySettingsStore::SetInt(std::string_view key, int value) {
    _values.insert_or_assign(std::string(key), value);
    Changed(key);
}

void MemorySettingsStore::SetFloat(std::string_view key, float value) {
    _values.insert_or_assign(std::string(key), value);
    Changed(key);
}

void MemorySettingsStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
    Changed(key);
}

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    auto v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float MemorySettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    auto v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string MemorySettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    auto v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool MemorySettingsStore::HasKey(std::string_view key) const { return _values.find(key) != _values.end(); }

void MemorySettingsStore::DeleteKey(std::string_view key) {
    auto it = _values.find(key);
    if (it == _values.end()) return;
    _values.erase(it);
    Changed(key);
}

void MemorySettingsStore::DeleteAll() {
    auto keys = _values;
    _values.clear();
    for (auto& [key, value] : keys) Changed(key);
}

}  // namespace zr
