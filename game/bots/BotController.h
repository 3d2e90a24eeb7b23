// The component on a bot's root that owns and wires its parts. For now it carries what the rest
// of the match reads of a bot: its room member (shared with the bots manager's record) and the
// point others aim at.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/match/RoomMember.h"

namespace zr {

class BotController : public Component {
public:
    std::shared_ptr<zr::RoomMember> RoomMember;
    Handle<GameObject> AimTarget;
};

}  // namespace zr
