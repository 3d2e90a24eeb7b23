// A video channel the backend can list beside the news; part of its vocabulary, not read by the
// game.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace zr {

struct NewsVideoChannel {
    std::int16_t Id = 0;
    std::string PictureLink;
    std::string ButtonLink;
    std::string Description;
    std::int16_t Order = 0;

    void FromJson(const nlohmann::json& j);
    nlohmann::json ToJson() const;
};

}  // namespace zr
