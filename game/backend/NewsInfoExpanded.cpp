/*
 * Extends the plain news item with its store list; both directions run the base version first,
 * then handle "Stores".
 */
#include "game/backend/NewsInfoExpanded.h"

#include <nlohmann/json.hpp>

#include "game/backend/BackendJson.h"

namespace zr {

void NewsInfoExpanded::FromJson(const nlohmann::json& j) {
    NewsInfo::FromJson(j);
    ReadMember(j, "Stores", Stores);
}

nlohmann::json NewsInfoExpanded::ToJson() const {
    nlohmann::json j = NewsInfo::ToJson();
    j["Stores"] = JsonCodec<std::vector<int>>::Write(Stores);
    return j;
}

}  // namespace zr
