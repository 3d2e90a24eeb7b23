// Which store a news item is published in; part of the backend's vocabulary, not read by the game.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace zr {

struct GroupRow {
    std::int16_t NewsID = 0;
    std::uint8_t StoreID = 0;

    void FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;
};

}  // namespace zr
