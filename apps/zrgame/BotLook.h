// Bots wear their side's colour, so a player tells allies from enemies at a glance: the clothing
// of a bot (its "Character" pieces, the head's excepted) takes the game data's Team1Color when
// the bot is on the player's side and Team2Color when it is not (in free-for-all every bot is an
// enemy), and each bot wears one of the generator's bodies. A look the client draws; the bots' own data keeps
// its colours. Also lists, for a screenshot, every bot with where it stands in the picture and whether the
// camera sees it.
#pragma once

#include <glm/vec4.hpp>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/zrgame/render/Screenshot.h"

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
    // The body a bot wears instead of its template's (one of the generator's variants, the same
    // for a bot all its life), or null.
    const std::string* MeshOf(const MeshRenderer& renderer) const;

    // Every bot in its clothing's colour with the part of `camera`'s picture its body (not its
    // gun) covers (empty when out of the picture or dead); seen when it is alive, its aim point
    // lies in the picture and nothing solid stands between the camera and that point.
    static std::vector<MarkedObject> Bots(const Engine& engine, const Camera& camera);

private:
    std::unordered_map<const MeshRenderer*, glm::vec4> _colours;
    std::unordered_map<const MeshRenderer*, std::string> _meshes;
};

}  // namespace zr
