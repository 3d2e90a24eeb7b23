// Editor-filled containers: a dictionary given as a list of pairs (built on first use, enumerated
// in list order), and a value with a change event that announces the loaded value after reading.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <utility>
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
    using Pair = std::pair<TKey, TValue>;

    std::vector<SerializableKeyValuePair<TKey, TValue>> items;

    // Throws std::invalid_argument when `items` holds a key twice, as a dictionary would.
    const TValue& operator[](const TKey& key) const {
        const auto& index = Index();
        auto it = index.find(key);
        if (it == index.end()) throw std::out_of_range("The given key was not present in the dictionary.");
        return _storage[it->second].second;
    }
    bool ContainsKey(const TKey& key) const { return Index().count(key) > 0; }
    const std::vector<Pair>& Storage() const {
        Index();
        return _storage;
    }
    auto begin() const { return Storage().begin(); }
    auto end() const { return Storage().end(); }
    // Called after the items were (re)loaded.
    void OnAfterDeserialize() { _built = false; }

private:
    const std::map<TKey, std::size_t>& Index() const {
        if (!_built) {
            _storage.clear();
            _index.clear();
            for (const auto& pair : items) {
                if (!_index.emplace(pair.Key, _storage.size()).second)
                    throw std::invalid_argument("An item with the same key has already been added.");
                _storage.emplace_back(pair.Key, pair.Value);
            }
            _built = true;
        }
        return _index;
    }

    mutable std::vector<Pair> _storage;          // in list order
    mutable std::map<TKey, std::size_t> _index;  // key to position in _storage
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
