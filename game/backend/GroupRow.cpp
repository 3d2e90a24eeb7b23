/*
 * Converts a group row between its JSON object and the struct.
 */
#include "game/backend/GroupRow.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "game/backend/BackendJson.h"
#include "game/backend/internal/NewsJson.h"

namespace zr {

void GroupRow::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw BackendJsonError("expected a group row, got " + JsonText::Excerpt(j));
    // The limits are those of the field types, so the values fit their fields: 255 is the highest
    // StoreID, and 256 is out of range.
    news_json::ReadSmall(j, "NewsID", NewsID, std::numeric_limits<std::int16_t>::min(),
                         std::numeric_limits<std::int16_t>::max());
    news_json::ReadSmall(j, "StoreID", StoreID, 0, 255);
}

nlohmann::json GroupRow::ToJson() const {
    return {{"NewsID", NewsID}, {"StoreID", StoreID}};
}

}  // namespace zr
