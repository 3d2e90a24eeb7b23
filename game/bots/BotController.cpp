/*
 * Assembles a bot from the components on its object and runs its behaviour. Deserialize picks the
 * configuration, Init builds the behaviour controller from the spawn data and then connects the
 * parts, and Update drives the behaviour from there on. Death, the end of the round and leaving
 * the game all end in DisableBot, but only death raises Died.
 */
#include "game/bots/BotController.h"

#include "engine/assets/DataAssets.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAgent.h"
#include "game/bots/BotAimController.h"
#include "game/bots/BotGrenadeController.h"
#include "game/bots/BotIKController.h"
#include "game/bots/BotIndicatorsController.h"
#include "game/bots/BotWeaponController.h"
#include "game/bots/BotsManager.h"
#include "game/bots/TargetableObject.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/bots/behaviour/BotBehaviourSet.h"
#include "game/bots/zr_AIAnimation.h"
#include "game/bots/zr_AIShooterHealth.h"
#include "game/match/zr_EventHandler.h"

namespace zr {

// A default configuration exists from the start, because Init dereferences the pointer without a
// check.
BotController::BotController() : _behaviourConfig(std::make_shared<BotBehaviourConfig>()) {}
BotController::~BotController() = default;

void BotController::Deserialize(const FieldReader& in) {
    in.Ref("AimTarget", AimTarget);
    in.Ref("ViewPoint", ViewPoint);
    std::string config;
    // A missing or empty name keeps the current configuration, and so does a failed load, which is
    // also logged. This has to happen before Init, which passes the configuration on to the parts.
    if (in.Read("_behaviourConfig", config) && !config.empty()) {
        if (auto loaded = Resources::Load<BotBehaviourConfig>(config))
            _behaviourConfig = std::move(loaded);
        else
            Log::Error("[BotController] " + in.Describe("_behaviourConfig") + ": no behaviour config \"" +
                       config + "\"");
    }
}

void BotController::Awake() {
    FindParts();
}

// Fills only the handles that are still empty, so it can run from both Awake and Init, and a part
// assigned beforehand is kept. A part that is not on the object stays null, which is why its users
// check the handle first.
void BotController::FindParts() {
    if (!NavigationAgent) NavigationAgent = GetComponent<NavAgent>();
    if (!WeaponController) WeaponController = GetComponent<BotWeaponController>();
    if (!GrenadeController) GrenadeController = GetComponent<BotGrenadeController>();
    if (!HealthController) HealthController = GetComponent<zr_AIShooterHealth>();
    if (!AnimationController) AnimationController = GetComponent<zr_AIAnimation>();
    if (!AimController) AimController = GetComponent<BotAimController>();
    if (!_ikController) _ikController = GetComponent<BotIKController>();
    if (!_targetableObject) _targetableObject = GetComponent<TargetableObject>();
}

void BotController::Init(BotsManager& botsManager, std::shared_ptr<BotInitData> initData) {
    // Repeated here so that Init does not depend on Awake having run.
    FindParts();
    _gameLeft = zr_EventHandler::GameLeft().Scoped([this] { DisableBot(); });
    _roundEnd = zr_EventHandler::OnRoundEnd().Scoped([this] { DisableBot(); });
    // Must be set before InitParts, which dereferences it for the weapon.
    _botsManager = &botsManager;
    InitData = std::move(initData);
    RoomMember = InitData->RoomMember;
    if (NavAgent* agent = NavigationAgent.Get()) agent->speed = InitData->TierData.Speed;
    // The behaviour set is cloned, so this bot works on its own copy and not on the one in the
    // spawn data.
    BehaviourController = std::make_unique<BotBehaviourController>(
        botsManager, *this, DataAssets::Clone(InitData->BehaviourSet), *_behaviourConfig);
    InitParts();
    SpawnPoint = InitData->SpawnPoint;
    _indicatorsController = std::make_unique<BotIndicatorsController>(*this);
    // Needs the behaviour controller created above, since it takes that controller's
    // TargetController.
    if (BotIKController* ik = _ikController.Get()) ik->Init(BehaviourController->TargetController);
}

// Each part is optional and skipped when absent. Some parts receive another part's raw pointer,
// which may be null, so all handles have to be looked up before this runs.
void BotController::InitParts() {
    if (BotWeaponController* weapon = WeaponController.Get())
        weapon->Init(*_botsManager, *this, *_behaviourConfig, AnimationController.Get());
    if (BotGrenadeController* grenades = GrenadeController.Get()) grenades->Init(*this);
    if (BotAimController* aim = AimController.Get()) aim->Init(*this, NavigationAgent.Get());
    if (zr_AIShooterHealth* health = HealthController.Get()) health->Init(*this, AnimationController.Get());
    if (zr_AIAnimation* animation = AnimationController.Get()) animation->Init(*this, HealthController.Get());
    if (TargetableObject* targetable = _targetableObject.Get()) targetable->Init(*this);
}

void BotController::Update() {
    // There is no behaviour controller until Init has run, so earlier frames do nothing.
    if (BehaviourController) BehaviourController->Update(Time::deltaTime());
}

void BotController::Die() {
    if (_dead) return;
    // Set before the event, so a listener that calls Die again returns at once and Died is raised
    // a single time.
    _dead = true;
    // Raised before DisableBot, so listeners run while the target has not yet been reset by it.
    Died.Raise(*this);
    DisableBot();
}

// Can run more than once, for example at death and again at the round's end, so each step just
// sets a final state. It leaves _dead alone: a bot disabled by the round's end can still die and
// raise Died.
void BotController::DisableBot() {
    SetEnabled(false);
    if (NavAgent* agent = NavigationAgent.Get()) agent->isStopped = true;
    if (BotWeaponController* weapon = WeaponController.Get()) {
        weapon->EnableShooting(false);
        weapon->SetEnabled(false);
    }
    if (zr_AIAnimation* animation = AnimationController.Get()) animation->SetEnabled(false);
    if (BehaviourController) BehaviourController->TargetController.ResetTarget();
}

void BotController::OnDestroy() {
    // Listeners are told first, while the behaviour controller has not been disposed yet.
    Destroyed.Raise(*this);
    _gameLeft.Reset();
    _roundEnd.Reset();
    if (BehaviourController) BehaviourController->Dispose();
}

}  // namespace zr
