// The component on a bot's root that owns and wires its parts. For now it carries what the rest
// of the match reads of a bot: its room member (shared with the bots manager's record), the
// point others aim at, and its death.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/match/RoomMember.h"

namespace zr {

class BotController : public Component {
public:
    std::shared_ptr<zr::RoomMember> RoomMember;
    Handle<GameObject> AimTarget;

    Event<BotController&> Died;       // once, when the bot dies
    Event<BotController&> Destroyed;  // when its object goes

protected:
    void OnDestroy() override { Destroyed.Raise(*this); }
};

}  // namespace zr
