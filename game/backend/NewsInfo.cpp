/*
 * Converts one news item between JSON and NewsInfo. FromJson rejects anything but an object, then
 * reads member by member, with the two enumerations going through helpers that map names to
 * numbers. ToJson writes the same members back, the enumerations as plain numbers.
 */
#include "game/backend/NewsInfo.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/assets/JsonText.h"
#include "game/backend/BackendJson.h"
#include "game/backend/internal/NewsJson.h"

namespace zr {
namespace {

// Widened to 64 bits for the range check on Id.
constexpr std::int64_t kInt16Min = std::numeric_limits<std::int16_t>::min();
constexpr std::int64_t kInt16Max = std::numeric_limits<std::int16_t>::max();

void ReadLanguage(const nlohmann::json& j, zr::Language& out) {
    int number = static_cast<int>(out);
    // This table repeats the names and numbers of zr::Language, so a new language must be added in
    // both places. "German" gives 3, which the cast below turns into Language::German.
    news_json::ReadEnumByte(j, "Lang",
                            {{"English", 1},
                             {"Russian", 2},
                             {"German", 3},
                             {"Spanish", 4},
                             {"Korean", 5},
                             {"French", 6},
                             {"Portuguese", 7},
                             {"Japanese", 8},
                             {"Italian", 9},
                             {"Chinese", 10},
                             {"Thai", 11},
                             {"Arabic", 12}},
                            number);
    out = static_cast<zr::Language>(number);
}

void ReadType(const nlohmann::json& j, NewsType& out) {
    // Starts from the current value, so a number left untouched by the read casts back to the same
    // type.
    int number = static_cast<int>(out);
    news_json::ReadEnumByte(
        j, "Type", {{"Announcement", 1}, {"Inner", 2}, {"All", 3}, {"Prize", 4}, {"Video", 5}}, number);
    out = static_cast<NewsType>(number);
}

}  // namespace

void NewsInfo::FromJson(const nlohmann::json& j) {
    // Without this check ReadMember would find no members in an array or a string and silently
    // keep the old values.
    if (!j.is_object()) throw BackendJsonError("expected a news object, got " + JsonText::Excerpt(j));
    // Members are assigned as they are read, so an exception partway leaves the earlier ones
    // already changed.
    news_json::ReadSmall(j, "Id", Id, kInt16Min, kInt16Max);
    ReadMember(j, "ActiveButton", ActiveButton);
    ReadMember(j, "ButtonName", ButtonName);
    ReadMember(j, "ButtonLink", ButtonLink);
    ReadMember(j, "Active", Active);
    ReadMember(j, "ActivePicture", ActivePicture);
    ReadMember(j, "PictureLink", PictureLink);
    ReadMember(j, "LocalPictureLink", LocalPictureLink);
    ReadMember(j, "Note", Note);
    ReadLanguage(j, Lang);
    ReadType(j, Type);
    ReadMember(j, "Description", Description);
}

nlohmann::json NewsInfo::ToJson() const {
    return {{"Id", Id},
            {"ActiveButton", ActiveButton},
            {"ButtonName", ButtonName},
            {"ButtonLink", ButtonLink},
            {"Active", Active},
            {"ActivePicture", ActivePicture},
            {"PictureLink", PictureLink},
            {"LocalPictureLink", LocalPictureLink},
            {"Note", Note},
            {"Lang", static_cast<int>(Lang)},
            {"Type", static_cast<int>(Type)},
            {"Description", Description}};
}

}  // namespace zr
