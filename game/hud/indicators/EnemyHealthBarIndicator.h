// The health bar over an enemy bot: hidden until the bot is hurt, and hidden again once the
// trailing part of the bar has caught up. A skull warns when the bot's tier is above the best
// tier of the player's two weapons.
#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "game/hud/indicators/HealthBarIndicator.h"

namespace zr {

class FieldReader;

class EnemyHealthBarIndicator : public HealthBarIndicator {
public:
    static constexpr std::string_view TemplateName = "EnemyHealthBar";

    void Follow(GameObject& target, int tierNumber, ReactiveParameter<float>& health,
                Event<BotController&>& died) override;
    void OnHealthChange(float value) override;

    bool showsSkull() const;

    // Fields: "_skull" (path of the skull's object), and the health bar's.
    void Deserialize(const FieldReader& in);

protected:
    void OnDestroy() override;

private:
    Handle<GameObject> _skull;
    Subscription _settled;
};

}  // namespace zr
