// Roams the map while the bot knows of no enemy: it walks to a navigation-mesh point a random
// distance away in a random direction (or, with _anywhere, a point drawn over the map, within
// _mapShare of its extent about its middle, so bots cross large maps and meet), and picks the
// next once it got there, listening and looking as it goes.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "game/bots/behaviour/BotAction.h"
#include "game/bots/behaviour/Condition.h"

namespace zr {

class Roam : public BotAction {
public:
    void UpdateInner() override;
    // Fields: those of every action, "_fromToDistance" ([from, to] metres), "_anywhere" (bool),
    // "_mapShare" (0-1).
    void Deserialize(const FieldReader& in) override;

private:
    std::optional<glm::vec3> NextPoint() const;

    Condition::FromTo _fromToDistance{8, 20};
    bool _anywhere = false;
    float _mapShare = 1;
};

}  // namespace zr
