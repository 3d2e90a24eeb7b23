// Gets out of the target's sight: the bot runs to the nearest point of the navigation mesh
// around it that its target cannot see, a ray from the target's eyes to the bot's chest at that
// point being blocked. Candidates lie on rings round the bot, nearest first; the bot stays where
// it is when it is hidden already, and looks again each step once its spot is seen. It holds
// its fire meanwhile.
#pragma once

#include <glm/vec3.hpp>
#include <optional>

#include "game/bots/behaviour/BotAction.h"

namespace zr {

class TakeCover : public BotAction {
public:
    static constexpr float ChestHeight = 1.3f;  // metres above the feet, where shots aim
    static constexpr float EyeHeight = 1.6f;    // metres above the target's feet

    void Start() override;
    void UpdateInner() override;
    // Fields: those of every action, "_searchRadius" (metres), "_rings" and "_pointsPerRing"
    // (how many candidates), "_layerMask" (the layers that block sight).
    void Deserialize(const FieldReader& in) override;

    // Whether the target could see a bot standing at `spot` (true without a target).
    bool IsSeen(const glm::vec3& spot) const;
    // The nearest hidden point round the bot, if any.
    std::optional<glm::vec3> FindCover() const;

private:
    void Hide();

    float _searchRadius = 10;
    int _rings = 3;
    int _pointsPerRing = 12;
    int _layerMask = 1;  // Default
};

}  // namespace zr
