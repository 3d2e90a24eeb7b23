// Bots wear their side's colour, so a player tells allies from enemies at a glance: the clothing
// of a bot (its "Character" pieces, the head's excepted) takes the game data's Team1Color when
// the bot is on the player's side and Team2Color when it is not (in free-for-all every bot is an
// enemy). A look the client draws; the bots' own data keeps its colours. Also lists, for a
// screenshot, where each living bot stands in the picture and whether the camera sees it.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/UiRect.h"

namespace zr {

class Camera;
class Engine;
class MeshRenderer;

class BotLook {
public:
    // Collects the clothing of every bot of the scene with its colour; once per drawn frame.
    void Update(const Engine& engine);
    // The colour `renderer` is drawn with instead of its own, or null.
    const glm::vec4* ColourOf(const MeshRenderer& renderer) const;

    struct InView {
        std::string name;
        UiRect rect;        // pixels from the top-left, y down, clipped to the picture
        glm::vec4 colour;   // its clothing's
        bool seen = false;  // nothing solid between the camera and the bot's aim point
    };
    // The living bots whose body lies (partly) in `camera`'s picture.
    static std::vector<InView> Bots(const Engine& engine, const Camera& camera);

private:
    std::unordered_map<const MeshRenderer*, glm::vec4> _colours;
};

}  // namespace zr
