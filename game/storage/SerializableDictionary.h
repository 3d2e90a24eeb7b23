// Editor-filled containers: a dictionary given as a list of pairs (built into a map on first use),
// and a value with a change event that announces the loaded value after reading.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Event.h"


namespace zr {

template <class TKey, class TValue>
struct SerializableKeyValuePair {
    TKey Key{};
    TValue Value{};
};

template <class TKey, class TValue>
class SerializableDictionary {
public:
    std::vector<SerializableKeyValuePair<TKey, TValue>> items;

    // Throws std::invalid_argument when `items` holds a key twice, as a dictionary would.
    const TValue& operator[](const TKey& key) const {
        const auto& storage = Storage();
        auto it = storage.find(key);
        if (it == storage.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return it->second;
    }
    bool ContainsKey(const TKey& key) const { return Storage().count(key) > 0; }
    const std::map<TKey, TValue>& Storage() const {
        if (!_built) {
            _storage.clear();
            for (const auto& pair : items) {
                if (!_storage.emplace(pair.Key, pair.Value).second)
                    throw std::invalid_argument("An item with the same key has already been added.");
            }
            _built = true;
        }
        return _storage;
    }
    auto begin() const { return Storage().begin(); }
    auto end() const { return Storage().end(); }
    // Called after the items were (re)loaded.
    void OnAfterDeserialize() { _built = false; }

private:
    mutable std::map<TKey, TValue> _storage;
    mutable bool _built = false;
};

template <class T>
class SerializableParameter {
public:
    explicit SerializableParameter(T defaultValue = T{}) : _defaultValue(defaultValue), _value(defaultValue) {}
    const T& Value() const { return _value; }
    void SetValue(T value) {
        if (_value == value) return;
        _value = std::move(value);
        if (Changed.HasSubscribers()) Changed.Raise(_value);
    }
    const T& DefaultValue() const { return _defaultValue; }
    // After loading, listeners hear the loaded value.
    void OnAfterDeserialize() {
        if (Changed.HasSubscribers()) Changed.Raise(_value);
    }
    Event<T> Changed;

private:
    T _defaultValue;
    T _value;
};

}  // namespace zr
