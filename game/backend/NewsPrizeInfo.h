// A prize a player won through a news item; part of the backend's vocabulary, not read by the game.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace zr {

struct NewsPrizeInfo {
    std::int64_t UserPrizeId = 0;
    std::int16_t PrizeId = 0;
    std::int16_t NewsId = 0;

    void FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;
};

}  // namespace zr
