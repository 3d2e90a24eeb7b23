/*
 * Connects a bot's health and death events to a marker with a tier label and a sliding bar. Init
 * picks the values out of the bot and passes them to the virtual Follow, where derived bars add
 * their own setup. From then on the events drive everything, until death removes the marker.
 */
#include "game/hud/indicators/HealthBarIndicator.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/ui/Label.h"
#include "game/bots/BotController.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/ui/SlowSlider.h"

namespace zr {

void HealthBarIndicator::Deserialize(const FieldReader& in) {
    Indicator::Deserialize(in);
    in.Ref("_tierLabel", _tierLabel);
    in.Ref("_bar", _bar);
}

void HealthBarIndicator::Init(BotController& bot) {
    zr_AIShooterHealth* health = bot.HealthController.Get();
    if (!health || !health->Health) return RemoveFromController();
    // A bot without InitData is shown as tier 0.
    Follow(bot.gameObject(), bot.InitData ? bot.InitData->TierData.Number : 0, *health->Health, bot.Died);
}

void HealthBarIndicator::Follow(GameObject& target, int tierNumber, ReactiveParameter<float>& health,
                                Event<BotController&>& died) {
    Target = &target;
    TierNumber = tierNumber;
    if (Label* label = _tierLabel.Get()) label->SetText(std::to_string(tierNumber));
    // The bar gets its full value before the health subscription is made, so the first change
    // finds it set up.
    if (SlowSlider* bar = _bar.Get()) bar->Init(health.DefaultValue());
    _health = health.Changed.Scoped([this](float value) { OnHealthChange(value); });
    _died = died.Scoped([this](BotController& bot) { OnDeath(bot); });
}

void HealthBarIndicator::OnHealthChange(float value) {
    if (SlowSlider* bar = _bar.Get()) bar->UpdateValue(value);
}

void HealthBarIndicator::OnDeath(BotController&) {
    // Hidden and unsubscribed before the removal, so no further health change reaches a marker
    // that is leaving.
    IsActive = false;
    _health.Reset();
    _died.Reset();
    RemoveFromController();
}

void HealthBarIndicator::OnDestroy() {
    _health.Reset();
    _died.Reset();
}

}  // namespace zr
