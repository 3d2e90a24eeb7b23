// One bar of the arsenal's characteristics panel: the value as text and as a bar filled against
// the characteristic's scale (damage out of 100, range out of 1000 m, magazine out of 100, shots
// per minute out of 1000, head multiplier out of 3).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class Label;
struct GunUpgradeParameters;
struct zr_GunInfo;

class ArsenalWeaponInfoChracteristic : public Component {
public:
    enum class ChareType { Damage = 0, Distance = 1, Ammo = 2, Speed = 3, Protection = 4, Head = 5 };

    static constexpr float DamageDel = 100;
    static constexpr float HeadDamageDel = 3;
    static constexpr float AmmoDel = 100;
    static constexpr float FirerateDel = 1000;
    static constexpr float SecondsDel = 60;
    static constexpr float DistanceDel = 1000;

    ChareType type = ChareType::Damage;

    // Shots per minute for a shot interval in seconds: rounded (halves to even), then to five.
    static int ShotsPerMinute(float fireRate);

    // `upgrade` is the tier the weapon has now.
    void Fill(const zr_GunInfo& weapon, const GunUpgradeParameters& upgrade);

    void Deserialize(const FieldReader& in);

private:
    void Show(const std::string& text, float fill);

    Handle<Label> value;
    Handle<Image> visValue;
};

}  // namespace zr
