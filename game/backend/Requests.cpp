/*
 * Writes a request as a JSON object, in which a form key added twice keeps its last value.
 */
#include "game/backend/Requests.h"

namespace zr {

nlohmann::json MyRequest::ToJson() const {
    nlohmann::json values = nlohmann::json::object();
    for (const auto& [key, value] : CustomValues) values[key] = value;
    return {{"ActionPath", ActionPath()}, {"CustomValues", values}, {"Params", static_cast<int>(Params)}};
}

}  // namespace zr
