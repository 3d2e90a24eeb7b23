// Puts its object on the mini-map: the player (always a team mate) or a bot (a team mate when it
// is on the player's side). It registers when it starts and leaves the map when its bot dies or
// the object goes.
#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class BotController;
class FieldReader;

class MiniMapWorldObject : public Component {
public:
    bool isPlayer = false;
    std::string Icon;  // sprite
    glm::vec4 IconColor{1.0f};
    std::string Text;  // label; none when empty
    float TextSize = 10;
    float scale = 1;  // the icon's size, times its object's own scale

    bool isTeamMate() const { return _isTeamMate; }
    BotController* botController() const { return _botController.Get(); }

    // Fields: "isPlayer", "Icon", "IconColor", "Text", "TextSize", "scale".
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void LeaveMap();

    Handle<BotController> _botController;
    bool _isTeamMate = false;
    bool _registered = false;
    Subscription _died;
};

}  // namespace zr
