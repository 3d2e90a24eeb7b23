/*
 * Converts a video channel record between JSON and its members, rejecting a non-object before a
 * member is looked up.
 */
#include "game/backend/NewsVideoChannel.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "game/backend/BackendJson.h"
#include "game/backend/internal/NewsJson.h"

namespace zr {

void NewsVideoChannel::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw BackendJsonError("expected a channel object, got " + JsonText::Excerpt(j));
    // The limits match the 16-bit Id and Order, so the narrowing cast in ReadSmall cannot change a
    // value.
    constexpr std::int64_t lo = std::numeric_limits<std::int16_t>::min(),
                           hi = std::numeric_limits<std::int16_t>::max();
    news_json::ReadSmall(j, "Id", Id, lo, hi);
    ReadMember(j, "PictureLink", PictureLink);
    ReadMember(j, "ButtonLink", ButtonLink);
    ReadMember(j, "Description", Description);
    // Members are assigned one after another, so an Order out of range throws after Id may already
    // have been overwritten.
    news_json::ReadSmall(j, "Order", Order, lo, hi);
}

nlohmann::json NewsVideoChannel::ToJson() const {
    return {{"Id", Id},
            {"PictureLink", PictureLink},
            {"ButtonLink", ButtonLink},
            {"Description", Description},
            {"Order", Order}};
}

}  // namespace zr
