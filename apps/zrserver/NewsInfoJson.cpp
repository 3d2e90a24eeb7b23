/*
 * Turns news records and error codes into JSON response texts, keeping members in the order they
 * are written here because the values are ordered_json. NewsInfo makes one object per record, and
 * both envelopes end in Dump, so badly encoded text is handled the same way in each.
 */
#include "apps/zrserver/NewsInfoJson.h"

#include <nlohmann/json.hpp>

#include "engine/web/WebAddress.h"

namespace zr::server {
namespace {

// A record with picture "sample_news" links to pictures/sample_news.png under the base; one
// without has an empty link and ActivePicture false. The button is active only when it has a link,
// whatever its name says.
nlohmann::ordered_json NewsInfo(const NewsRecord& r, std::string_view pictureBase) {
    std::string pictureLink =
        r.picture ? WebAddress::Join(pictureBase, "pictures/" + *r.picture + ".png") : "";
    return {
        {"Id", r.id},
        {"ActiveButton", !r.buttonLink.empty()},
        {"ButtonName", r.buttonName},
        {"ButtonLink", r.buttonLink},
        // Only items inside their dates are ever sent, so every one is active.
        {"Active", true},
        {"ActivePicture", r.picture.has_value()},
        {"PictureLink", pictureLink},
        {"LocalPictureLink", ""},
        {"Note", r.note},
        {"Lang", r.lang},
        {"Type", r.type},
        {"Description", r.title},
    };
}

std::string Dump(const nlohmann::ordered_json& value) {
    // Texts are UTF-8 as written; replace anything that is not rather than throw.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string ErrorEnvelope(ServerErrorCode code, bool withItems) {
    nlohmann::ordered_json body = {{"error", static_cast<int>(code)}};
    if (withItems) body["Items"] = nlohmann::ordered_json::array();
    return Dump(body);
}

std::string NewsListEnvelope(const std::vector<NewsRecord>& records, std::string_view pictureBase) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const auto& record : records) items.push_back(NewsInfo(record, pictureBase));
    return Dump({{"error", static_cast<int>(ServerErrorCode::NOT_ERROR)}, {"Items", std::move(items)}});
}

}  // namespace zr::server
