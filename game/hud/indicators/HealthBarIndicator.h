// The health bar over a bot: its tier number and a two-part bar (the loss trails behind). It
// follows the bot's health and goes when the bot dies.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/hud/indicators/Indicator.h"
#include "game/storage/ReactiveParameter.h"

namespace zr {

class BotController;
class FieldReader;
class Label;
class SlowSlider;

class HealthBarIndicator : public Indicator {
public:
    int TierNumber = 0;

    // Follows `bot`: its root, its tier's number and its health, until it dies. A bot without a
    // health has no bar.
    void Init(BotController& bot);
    // Follows `target` of tier `tierNumber`: the bar starts full at the health's default value and
    // follows its changes; `died` ends the marker.
    virtual void Follow(GameObject& target, int tierNumber, ReactiveParameter<float>& health,
                        Event<BotController&>& died);
    virtual void OnHealthChange(float value);
    void OnDeath(BotController& bot);

    // Fields: "_tierLabel" (path of a Label), "_bar" (path of a SlowSlider), and the marker's.
    void Deserialize(const FieldReader& in);

protected:
    void OnDestroy() override;

    Handle<Label> _tierLabel;
    Handle<SlowSlider> _bar;

private:
    Subscription _health, _died;
};

}  // namespace zr
