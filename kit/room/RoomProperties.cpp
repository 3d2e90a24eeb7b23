/*
 * Stores the values as a flat list of key and variant pairs, searched from the front. Writes go
 * through Set, which raises Changed after storing, so a listener reads the new value. The typed
 * getters go through Find and check the kind held.
 */
#include "kit/room/RoomProperties.h"

namespace zr {

const RoomValue* RoomProperties::Find(std::string_view key) const {
    for (auto& [k, v] : _entries)
        if (k == key) return &v;
    return nullptr;
}

void RoomProperties::Set(std::string_view key, RoomValue value) {
    for (auto& [k, v] : _entries)
        if (k == key) {
            // Variants are equal only when the kind matches too, so replacing int 1 with float 1
            // counts as a change.
            if (v == value) return;
            v = std::move(value);
            Changed.Raise(k);
            return;
        }
    _entries.emplace_back(std::string(key), std::move(value));
    Changed.Raise(_entries.back().first);
}

int RoomProperties::Add(std::string_view key, int delta) {
    // A value of another kind also reads as 0: adding 5 to a text leaves the int 5 in its place.
    const int value = GetInt(key) + delta;
    Set(key, value);
    return value;
}

int RoomProperties::GetInt(std::string_view key, int fallback) const {
    const RoomValue* v = Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : fallback;
}

float RoomProperties::GetFloat(std::string_view key, float fallback) const {
    const RoomValue* v = Find(key);
    if (v && std::holds_alternative<float>(*v)) return std::get<float>(*v);
    // Whole numbers widen to float here; the other getters convert nothing.
    if (v && std::holds_alternative<int>(*v)) return static_cast<float>(std::get<int>(*v));
    return fallback;
}

bool RoomProperties::GetBool(std::string_view key, bool fallback) const {
    const RoomValue* v = Find(key);
    return v && std::holds_alternative<bool>(*v) ? std::get<bool>(*v) : fallback;
}

std::string RoomProperties::GetString(std::string_view key, std::string fallback) const {
    const RoomValue* v = Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::move(fallback);
}

}  // namespace zr
