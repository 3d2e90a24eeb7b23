// The component on a bot's root that owns and wires its parts: the navigation agent that walks
// it, its gun, grenades, aim, look and hands, its health and animation driver, and the behaviour
// that decides what they do. A bots manager makes the bot from a template and calls Init once;
// each frame the bot advances its behaviour. Die ends it; the body stays until the manager
// removes the object.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/bots/BotInitData.h"
#include "game/bots/behaviour/BotBehaviourConfig.h"
#include "game/match/RoomMember.h"

namespace zr {

class BotAimController;
class BotBehaviourController;
class BotGrenadeController;
class BotIKController;
class BotIndicatorsController;
class BotWeaponController;
class BotsManager;
class FieldReader;
class TargetableObject;
class NavAgent;
class zr_AIAnimation;
class zr_AIShooterHealth;

class BotController : public Component {
public:
    BotController();
    ~BotController() override;

    Handle<NavAgent> NavigationAgent;
    Handle<BotWeaponController> WeaponController;
    Handle<BotGrenadeController> GrenadeController;
    Handle<zr_AIShooterHealth> HealthController;
    Handle<zr_AIAnimation> AnimationController;
    Handle<BotAimController> AimController;
    Handle<GameObject> AimTarget;  // where others aim and other bots' bullets fly
    Handle<GameObject> ViewPoint;  // the eyes: start of line-of-sight tests

    std::shared_ptr<BotInitData> InitData;
    std::shared_ptr<zr::RoomMember> RoomMember;
    std::unique_ptr<BotBehaviourController> BehaviourController;
    Handle<GameObject> SpawnPoint;  // copied from InitData at Init

    Event<BotController&> Died;       // once, when the bot dies
    Event<BotController&> Destroyed;  // when its object goes

    // Wires the bot for a match: kit events, speed, the behaviour (on a clone of the set), then
    // the gun, grenades, aim, health, animation, the spawn point, indicators and the look.
    void Init(BotsManager& botsManager, std::shared_ptr<BotInitData> initData);
    // Raises Died, then disables the bot. Called by the health component; once.
    void Die();
    bool IsDead() const { return _dead; }

    BotsManager* botsManager() const { return _botsManager; }
    const BotBehaviourConfig& behaviourConfig() const { return *_behaviourConfig; }
    BotIKController* ikController() const { return _ikController.Get(); }
    BotIndicatorsController* indicators() const { return _indicatorsController.get(); }

    // Fields: "AimTarget", "ViewPoint" (paths of child objects), "_behaviourConfig" (resource path
    // of a BotBehaviourConfig). The other parts are found on the bot's root.
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void FindParts();
    void InitParts();
    // Stops everything the bot does, without raising Died (death, match over, game left).
    void DisableBot();

    std::shared_ptr<const BotBehaviourConfig> _behaviourConfig;
    Handle<BotIKController> _ikController;
    Handle<TargetableObject> _targetableObject;  // the auto-aim's zones, when the template has them
    BotsManager* _botsManager = nullptr;
    std::unique_ptr<BotIndicatorsController> _indicatorsController;
    Subscription _gameLeft, _roundEnd;
    bool _dead = false;
};

}  // namespace zr
