// Poses a bot on its animator's IK pass: as every character, the left hand holds the weapon's
// grip on two-handed weapons (the hands layer); on the body layer, head and body turn towards a
// visible target in front of the bot, fading in and out.
#pragma once

#include <glm/vec3.hpp>

#include "game/gunplay/player/IKController.h"

namespace zr {

class BotTargetController;
class BotWeapon;
class FieldReader;
struct zr_GunInfo;

class BotIKController : public IKController {
public:
    // The weapon held: its grip and whether it takes both hands (every type but a pistol).
    void Init(BotWeapon& weapon, const zr_GunInfo& weaponData);
    void Init(BotTargetController& targetController);
    void SetLookWeight(float value) { _weight = value; }
    float currentWeight() const { return _currentWeight; }

    // Fields: "_weight", "_bodyWeight", "_headWeight", "_minLookDot", "_weightChangeSpeed".
    void Deserialize(const FieldReader& in);

protected:
    void OnBodyIK() override;

private:
    float _weight = 1;
    float _bodyWeight = 0.3f;
    float _headWeight = 1;
    float _minLookDot = 0.3f;
    float _weightChangeSpeed = 4;
    BotTargetController* _targetController = nullptr;
    glm::vec3 _lookPosition{0.0f};
    float _currentWeight = 0;
};

}  // namespace zr
