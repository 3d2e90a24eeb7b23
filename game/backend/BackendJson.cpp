/*
 * Looks up a JSON object's member by name, tolerating differences in letter case.
 */
#include "game/backend/BackendJson.h"

#include <algorithm>
#include <cctype>

namespace zr {

const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name) {
    if (!object.is_object()) return nullptr;
    // The exact match goes first: asked for "Id", {"ID":1,"Id":2} yields 2.
    if (auto it = object.find(name); it != object.end()) return &*it;
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string& key = it.key();
        if (key.size() == name.size() &&
            std::equal(key.begin(), key.end(), name.begin(), [](char a, char b) {
                // std::tolower is undefined for negative values, hence the casts.
                return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
            }))
            return &*it;
    }
    return nullptr;
}

}  // namespace zr
