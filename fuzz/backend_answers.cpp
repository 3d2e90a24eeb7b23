// A backend answer as the transport hands it over: the first byte picks the response type the
// game asked for (news, channels, a single value, a table, the catalogues), the rest is the body.
// Each reader fills its record or refuses the body with a message (BackendJsonError), and what it
// read can be written back, as the log of a completed request does.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "engine/assets/JsonText.h"
#include "game/backend/NewsInfo.h"
#include "game/backend/NewsInfoExpanded.h"
#include "game/backend/Responses.h"

namespace {

template <class TResponse>
void Read(const nlohmann::json& body) {
    TResponse response;
    try {
        response.FromJson(body);
    } catch (const zr::BackendJsonError&) {
        return;
    }
    (void)response.ToJson().dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    nlohmann::json body;
    std::string error;
    if (!zr::JsonText::Parse(text, body, error)) return 0;
    switch (data[0] % 7) {
        case 0:
            Read<zr::ListItemResponse<zr::NewsInfo>>(body);
            break;
        case 1:
            Read<zr::ListItemResponse<zr::NewsInfoExpanded>>(body);
            break;
        case 2:
            Read<zr::AloneValueResponse<std::string>>(body);
            break;
        case 3:
            Read<zr::TableResponse>(body);
            break;
        case 4:
            Read<zr::CatalogResponse>(body);
            break;
        case 5:
            Read<zr::CatalogJsonResponse>(body);
            break;
        default:
            Read<zr::CatalogJsonResponseZIP>(body);
            break;
    }
    return 0;
}
