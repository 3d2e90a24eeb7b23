/*
 * On start, settles which side its object is on and then registers with the current mini-map, if
 * there is one. A bot's death and the component's own destruction both lead to LeaveMap.
 */
#include "game/hud/MiniMapWorldObject.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "game/bots/BotController.h"
#include "game/hud/MiniMap.h"

namespace zr {

void MiniMapWorldObject::Deserialize(const FieldReader& in) {
    in.Read("isPlayer", isPlayer);
    in.Read("Icon", Icon);
    in.Read("IconColor", IconColor);
    in.Read("Text", Text);
    in.Read("TextSize", TextSize);
    in.Read("scale", scale);
}

void MiniMapWorldObject::Start() {
    if (isPlayer) {
        _isTeamMate = true;
    } else if (BotController* bot = transform().root()->gameObject().GetComponent<BotController>()) {
        _botController = bot;
        _died = bot->Died.Scoped([this](BotController&) { LeaveMap(); });
        _isTeamMate = bot->RoomMember && bot->RoomMember->IsPlayerAlly;
    }
    // The side is set before this, so the map can already read isTeamMate while it registers the
    // object.
    if (MiniMap* map = MiniMap::Instance()) {
        map->RegisterMapObject(*this);
        _registered = true;
    }
}

void MiniMapWorldObject::OnDestroy() { LeaveMap(); }

void MiniMapWorldObject::LeaveMap() {
    _died.Reset();
    // A bot that dies and is destroyed later comes here twice; only the first call removes the
    // icon.
    if (!_registered) return;
    _registered = false;
    if (MiniMap* map = MiniMap::Instance()) map->RemoveMapObject(*this);
}

}  // namespace zr
