// A news item with the stores it is published for; part of the backend's vocabulary, not read by
// the game.
#pragma once

#include <vector>

#include "game/backend/NewsInfo.h"

namespace zr {

class NewsInfoExpanded : public NewsInfo {
public:
    std::vector<int> Stores;  // store numbers

    void FromJson(const nlohmann::json& j) override;
    nlohmann::json ToJson() const override;
};

}  // namespace zr
