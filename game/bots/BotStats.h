// One bot's match statistics: score, kills and deaths. A respawned bot keeps its record.
#pragma once

#include <memory>

#include "game/match/RoomMember.h"

namespace zr {

struct BotStats {
    std::shared_ptr<zr::RoomMember> RoomMember;
    int Score = 0;
    int Kills = 0;
    int Deaths = 0;
};

}  // namespace zr
