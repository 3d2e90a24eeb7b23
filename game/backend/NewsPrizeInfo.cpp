/*
 * Converts a prize record between JSON and its integer members, with a range check on the 16-bit
 * ones before they are narrowed.
 */
#include "game/backend/NewsPrizeInfo.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "game/backend/BackendJson.h"
#include "game/backend/internal/NewsJson.h"

namespace zr {

void NewsPrizeInfo::FromJson(const nlohmann::json& j) {
    if (!j.is_object()) throw BackendJsonError("expected a prize object, got " + JsonText::Excerpt(j));
    // The bounds are those of the 16-bit fields, -32768 to 32767, so 40000 throws rather than
    // wrapping to -25536.
    constexpr std::int64_t lo = std::numeric_limits<std::int16_t>::min(),
                           hi = std::numeric_limits<std::int16_t>::max();
    ReadMember(j, "UserPrizeId", UserPrizeId);
    news_json::ReadSmall(j, "PrizeId", PrizeId, lo, hi);
    news_json::ReadSmall(j, "NewsId", NewsId, lo, hi);
}

nlohmann::json NewsPrizeInfo::ToJson() const {
    return {{"UserPrizeId", UserPrizeId}, {"PrizeId", PrizeId}, {"NewsId", NewsId}};
}

}  // namespace zr
