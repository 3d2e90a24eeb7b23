// Something a hit can be handed to: a player's body-part hit box or a bot's hit box.
#pragma once

namespace zr {

struct DamageData;

class IZOLTDamageable {
public:
    virtual ~IZOLTDamageable() = default;
    virtual void ReceiveDamage(DamageData& damage) = 0;
};

}  // namespace zr
