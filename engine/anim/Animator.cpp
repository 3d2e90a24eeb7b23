/*
 * Turns a controller into running layers and moves them forward one frame at a time. SetController
 * and Rebind build one player per layer, Play and CrossFade direct those players, and Step
 * advances their clocks, delivers events, takes at most one transition per layer, then runs the IK
 * callbacks and bends the limbs. Callbacks may call back into the animator, so _stepping and
 * _hasPendingController hold a controller change until the step ends. The _warned set keeps a
 * repeated lookup mistake from flooding the log.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorIKReceiver.h"
#include "engine/anim/TwoBoneIK.h"
#include "engine/anim/internal/AnimatorLayerPlayer.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

// Searches depth first and never tests the root itself. With duplicate names, a match nested under
// an earlier child wins over a later direct child.
Transform* FindDescendant(const Transform& root, const std::string& name) {
    for (Transform* child : root.children()) {
        if (child->gameObject().name() == name) return child;
        if (Transform* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

// Shared empty state, so the const getters can return a reference even when there is no layer to
// read.
const AnimatorIKState kNoIK{};

}  // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (_stepping) {
        // The layer players are in use further up the stack; swap them once the step is over.
        _pendingController = std::move(controller);
        // A flag of its own is needed because a null controller is a valid request: it empties the
        // animator.
        _hasPendingController = true;
        return;
    }
    _controller = std::move(controller);
    // The new controller may map bones to other object names, so objects found under the old one
    // can't be kept.
    _boneCache = {};
    Rebind();
}

// Throws the layer players away and builds new ones. Layer weights and IK goals live in the
// players, so values set at run time are lost too.
void Animator::Rebind() {
    if (_stepping) {
        _pendingController = _controller;
        _hasPendingController = true;
        return;
    }
    _layers.clear();
    if (!_controller) {
        _parameters.Reset({});
        return;
    }
    for (const auto& layer : _controller->layers) _layers.push_back(std::make_unique<AnimatorLayerPlayer>(layer));
    _parameters.Reset(_controller->parameters);
}


void Animator::OnEnable() { Engine::Current().Service<AnimationSystem>().Add(*this); }

void Animator::OnDisable() {
    // The service may not exist at this point; with no system there is no list to leave.
    if (auto* system = Engine::Current().FindService<AnimationSystem>()) system->Remove(*this);
}

// ---- states ------------------------------------------------------------------------------

bool Animator::FindState(int hash, int layer, int& layerOut, int& stateOut) const {
    // A negative layer starts at 0 and tries them all, so the lowest layer with the state wins.
    // Otherwise the body runs once, or not at all when the index is too high. The outputs are
    // written only on success.
    for (int i = layer < 0 ? 0 : layer; i < layerCount(); ++i) {
        int state = _layers[static_cast<std::size_t>(i)]->layer().FindState(hash);
        if (state >= 0) {
            layerOut = i;
            stateOut = state;
            return true;
        }
        if (layer >= 0) break;
    }
    return false;
}

bool Animator::FindState(std::string_view stateName, int layer, int& layerOut, int& stateOut, const char* call) const {
    if (FindState(StringToHash(stateName), layer, layerOut, stateOut)) return true;
    // The key joins call, name and layer, so the same miss is logged once, while a miss from
    // another call or layer still shows up.
    std::string key = std::string(call) + ":" + std::string(stateName) + ":" + std::to_string(layer);
    if (_warned.insert(key).second)
        Log::Warning("[Animator::" + std::string(call) + "] State '" + std::string(stateName) +
                     "' could not be found on '" + name() + "'");
    return false;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (FindState(stateName, layer, l, s, "Play")) _layers[static_cast<std::size_t>(l)]->Enter(s, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (FindState(stateHash, layer, l, s)) {
        _layers[static_cast<std::size_t>(l)]->Enter(s, normalizedTime);
        return;
    }
    // Only the hash is known here, so the number stands in for the name in both key and message.
    if (_warned.insert("Play#" + std::to_string(stateHash)).second)
        Log::Warning("[Animator::Play] State " + std::to_string(stateHash) + " could not be found on '" + name() + "'");
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (!FindState(stateName, layer, l, s, "CrossFade")) return;
    AnimatorLayerPlayer& player = *_layers[static_cast<std::size_t>(l)];
    // The fraction refers to the clip of the state being left, without its speed: 0.25 of a
    // 2-second clip blends for 0.5 seconds. In the middle of a fade that is still the state fading
    // out.
    double length = player.ClipLength(player.current().state);
    player.CrossFade(s, static_cast<float>(normalizedDuration * length), normalizedTime);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float normalizedTime) {
    int l = 0, s = 0;
    if (FindState(stateName, layer, l, s, "CrossFadeInFixedTime"))
        _layers[static_cast<std::size_t>(l)]->CrossFade(s, seconds, normalizedTime);
}

bool Animator::HasState(int layer, int stateHash) const {
    int l = 0, s = 0;
    // FindState would take a negative layer as a search through all of them, so it is refused
    // first. A miss is a plain answer here and logs nothing.
    return layer >= 0 && FindState(stateHash, layer, l, s);
}

// Bounds check shared by the layer getters and SetLayerWeight. It returns null for a bad index,
// warning once per call name and index, and the callers turn null into an empty result or do
// nothing.
AnimatorLayerPlayer* Animator::LayerAt(int layer, const char* call) const {
    if (layer >= 0 && layer < layerCount()) return _layers[static_cast<std::size_t>(layer)].get();
    if (_warned.insert(std::string(call) + "#layer" + std::to_string(layer)).second)
        Log::Warning("[Animator::" + std::string(call) + "] Invalid layer index " + std::to_string(layer) + " on '" +
                     name() + "'");
    return nullptr;
}

double Animator::StateRate(const AnimatorController::State& state) const {
    double rate = state.speed;
    if (!state.speedParameter.empty()) {
        float multiplier = 1;
        _parameters.GetFloat(StringToHash(state.speedParameter), multiplier);
        rate *= multiplier;
    }
    return rate;
}

AnimatorStateInfo Animator::Info(const AnimatorLayerPlayer& player, int state, double time) const {
    AnimatorStateInfo info;
    // A negative index means the layer has no state, and the default info is returned.
    if (state < 0) return info;
    const auto& s = player.layer().states[static_cast<std::size_t>(state)];
    info.name = s.name;
    info.shortNameHash = s.nameHash;
    info.fullPathHash = s.fullPathHash;
    const double clipLength = player.ClipLength(state);
    const double rate = std::abs(StateRate(s));
    // Measured in clip time and not wrapped here. A clip without length reports 0 instead of
    // dividing by zero.
    info.normalizedTime = clipLength > 0 ? static_cast<float>(time / clipLength) : 0.0f;
    // The length is the real playing time at the present rate: a 2-second clip at rate 0.5 reports
    // 4 seconds. A stopped state falls back to the clip's own length. The speed field below leaves
    // the parameter out.
    info.length = static_cast<float>(rate > 0 ? clipLength / rate : clipLength);
    info.speed = s.speed;
    info.loop = s.clip && s.clip->isLooping();
    return info;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    const AnimatorLayerPlayer* player = LayerAt(layer, "GetCurrentStateInfo");
    return player ? Info(*player, player->current().state, player->current().time) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    const AnimatorLayerPlayer* player = LayerAt(layer, "GetNextStateInfo");
    if (!player || !player->inTransition()) return {};
    return Info(*player, player->next().state, player->next().time);
}

bool Animator::IsInTransition(int layer) const {
    const AnimatorLayerPlayer* player = LayerAt(layer, "IsInTransition");
    return player && player->inTransition();
}

// ---- layers ------------------------------------------------------------------------------

std::string Animator::GetLayerName(int layer) const {
    const AnimatorLayerPlayer* player = LayerAt(layer, "GetLayerName");
    return player ? player->layer().name : std::string();
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    for (int i = 0; i < layerCount(); ++i)
        if (_layers[static_cast<std::size_t>(i)]->layer().name == layerName) return i;
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    const AnimatorLayerPlayer* player = LayerAt(layer, "GetLayerWeight");
    return player ? player->weight : 0.0f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (AnimatorLayerPlayer* player = LayerAt(layer, "SetLayerWeight")) player->weight = std::clamp(weight, 0.0f, 1.0f);
}

// ---- parameters --------------------------------------------------------------------------

void Animator::Report(AnimatorParameters::Result result, int id, std::string_view paramName, const char* call) const {
    if (result == AnimatorParameters::Result::Ok) return;
    // Calls made by ID pass no name, so the number becomes the label. The same mistake made by
    // name and by ID is therefore logged once for each.
    std::string label = paramName.empty() ? std::to_string(id) : std::string(paramName);
    if (!_warned.insert(std::string(call) + ":" + label).second) return;
    if (result == AnimatorParameters::Result::Missing)
        Log::Warning("[Animator::" + std::string(call) + "] Parameter '" + label + "' does not exist.");
    else
        Log::Warning("[Animator::" + std::string(call) + "] Parameter '" + label + "' is of another type.");
}

void Animator::SetFloat(int id, float value, std::string_view n) { Report(_parameters.SetFloat(id, value), id, n, "SetFloat"); }
void Animator::SetInteger(int id, int value, std::string_view n) { Report(_parameters.SetInt(id, value), id, n, "SetInteger"); }
void Animator::SetBool(int id, bool value, std::string_view n) { Report(_parameters.SetBool(id, value), id, n, "SetBool"); }
// Setting and resetting share this path; the flag also picks the call name shown in a warning.
void Animator::SetTrigger(int id, bool value, std::string_view n) {
    Report(_parameters.SetTrigger(id, value), id, n, value ? "SetTrigger" : "ResetTrigger");
}

float Animator::GetFloat(int id, std::string_view n) const {
    float value = 0;
    Report(_parameters.GetFloat(id, value), id, n, "GetFloat");
    return value;
}

int Animator::GetInteger(int id, std::string_view n) const {
    int value = 0;
    Report(_parameters.GetInt(id, value), id, n, "GetInteger");
    return value;
}

bool Animator::GetBool(int id, std::string_view n) const {
    bool value = false;
    Report(_parameters.GetBool(id, value), id, n, "GetBool");
    return value;
}

// ---- bones -------------------------------------------------------------------------------

Transform* Animator::GetBoneTransform(HumanBodyBones bone) const {
    const auto index = static_cast<std::size_t>(bone);
    // The arrays end before LastBone, so this rejects LastBone itself and any value cast from
    // outside the enum.
    if (index >= _boneNames.size()) return nullptr;
    // The handle yields null once its object is gone, which leads to a new search. A failed search
    // stores null as well, so a missing bone is looked for again on every call and is found if it
    // is added later.
    if (GameObject* cached = _boneCache[index].Get()) return &cached->transform();
    std::string objectName = _boneNames[index];
    if (objectName.empty() && _controller) objectName = _controller->boneNames[index];
    if (objectName.empty()) objectName = std::string(HumanBodyBoneName(bone));
    Transform* found = FindDescendant(transform(), objectName);
    _boneCache[index] = found ? &found->gameObject() : nullptr;
    return found;
}

void Animator::SetBoneName(HumanBodyBones bone, std::string objectName) {
    const auto index = static_cast<std::size_t>(bone);
    if (index >= _boneNames.size()) return;
    _boneNames[index] = std::move(objectName);
    // Without this the object found under the old name would still be returned. An empty name
    // hands the choice back to the controller or the bone's own name.
    _boneCache[index].Reset();
}

// ---- IK ----------------------------------------------------------------------------------

AnimatorIKState& Animator::IKTarget() {
    static AnimatorIKState scratch;  // writes to an animator without layers go nowhere
    // Cleared on every use, so values written through one animator without layers don't show up
    // for the next.
    if (_layers.empty()) return scratch = {};
    // Outside a pass _ikLayer is -1, which max turns into layer 0.
    return _layers[static_cast<std::size_t>(std::max(_ikLayer, 0))]->ik;
}

const AnimatorIKState& Animator::IKSource() const {
    if (_layers.empty()) return kNoIK;
    return _layers[static_cast<std::size_t>(std::max(_ikLayer, 0))]->ik;
}

void Animator::SetIKPosition(AvatarIKGoal goal, const glm::vec3& p) { IKTarget().goal(goal).position = p; }
void Animator::SetIKRotation(AvatarIKGoal goal, const glm::quat& r) { IKTarget().goal(goal).rotation = r; }
void Animator::SetIKPositionWeight(AvatarIKGoal goal, float w) {
    IKTarget().goal(goal).positionWeight = std::clamp(w, 0.0f, 1.0f);
}
void Animator::SetIKRotationWeight(AvatarIKGoal goal, float w) {
    IKTarget().goal(goal).rotationWeight = std::clamp(w, 0.0f, 1.0f);
}
glm::vec3 Animator::GetIKPosition(AvatarIKGoal goal) const { return IKSource().goal(goal).position; }
glm::quat Animator::GetIKRotation(AvatarIKGoal goal) const { return IKSource().goal(goal).rotation; }
float Animator::GetIKPositionWeight(AvatarIKGoal goal) const { return IKSource().goal(goal).positionWeight; }
float Animator::GetIKRotationWeight(AvatarIKGoal goal) const { return IKSource().goal(goal).rotationWeight; }

void Animator::SetLookAtPosition(const glm::vec3& position) { IKTarget().lookAt.position = position; }

void Animator::SetLookAtWeight(float weight, float bodyWeight, float headWeight, float eyesWeight, float clampWeight) {
    // These values are only stored. ApplyIKGoals bends arms and legs and doesn't read them;
    // GetIKState hands them out.
    auto& look = IKTarget().lookAt;
    look.weight = std::clamp(weight, 0.0f, 1.0f);
    look.bodyWeight = std::clamp(bodyWeight, 0.0f, 1.0f);
    look.headWeight = std::clamp(headWeight, 0.0f, 1.0f);
    look.eyesWeight = std::clamp(eyesWeight, 0.0f, 1.0f);
    look.clampWeight = std::clamp(clampWeight, 0.0f, 1.0f);
}

const AnimatorIKState& Animator::GetIKState(int layer) const {
    if (layer < 0 || layer >= layerCount()) return kNoIK;
    return _layers[static_cast<std::size_t>(layer)]->ik;
}

// ---- the frame step ----------------------------------------------------------------------

void Animator::Step(float dt, bool pose) {
    // The second test turns away a Step called from an event or IK handler, which would otherwise
    // advance the layers inside their own loop.
    if (!_controller || _stepping) return;
    _stepping = true;
    const double scaled = static_cast<double>(dt) * _speed;
    for (int i = 0; i < layerCount(); ++i)
        if (!StepLayer(*_layers[static_cast<std::size_t>(i)], i, scaled)) break;
    // Handlers may have disabled the animator or asked for another controller. In the latter case
    // the layers are about to be discarded, so posing from them is pointless.
    if (pose && isActiveAndEnabled() && !_hasPendingController) {
        RunIKPass();
        ApplyIKGoals();
    }
    // Must be cleared before SetController below, which would otherwise just queue the controller
    // again.
    _stepping = false;
    if (_hasPendingController) {
        _hasPendingController = false;
        SetController(std::move(_pendingController));
    }
}

bool Animator::StepLayer(AnimatorLayerPlayer& player, int index, double dt) {
    // This stays valid while event handlers run, because SetController and Rebind don't replace
    // the players during a step.
    const auto& states = player.layer().states;
    // A layer without a state has nothing to advance, but returning true lets the layers after it
    // run.
    if (player.current().state < 0) return true;
    // Each state moves at its own rate: with dt 0.1 and a rate of 2 its clock gets 0.2. The
    // incoming state has a separate delta, and Advance also receives dt without any state's rate.
    const double currentDelta = dt * StateRate(states[static_cast<std::size_t>(player.current().state)]);
    const double nextDelta =
        player.inTransition() ? dt * StateRate(states[static_cast<std::size_t>(player.next().state)]) : 0.0;
    auto sink = [this, index](const AnimationEvent& e, const AnimationClip& c) { return DeliverEvent(e, c, index); };
    if (player.Advance(currentDelta, nextDelta, dt, sink)) TakeTransition(player);
    // A handler that switched states leaves the new state for the next frame; one that
    // disabled the animator or replaced its controller ends the step.
    return isActiveAndEnabled() && !_hasPendingController;
}

void Animator::TakeTransition(AnimatorLayerPlayer& player) {
    // A running fade is finished first; transitions are not considered in the middle of one.
    if (player.inTransition()) return;
    const int current = player.current().state;
    const double normalized = player.NormalizedTime(player.current());
    // The list order is the priority: the first transition that passes every test is taken and the
    // rest are ignored.
    for (const auto& t : player.layer().transitions) {
        // A negative from matches any state, except that it may not lead to the one already
        // playing. With current 2, from 2 to 3 and from -1 to 3 are considered, while from -1 to 2
        // is skipped, as it would restart the state over and over.
        if (t.from >= 0 ? t.from != current : t.to == current) continue;
        if (!t.hasExitTime && t.conditions.empty()) continue;  // would fire every frame
        // An exit time is a lower bound: with 0.9, a state at 0.85 waits and one at 0.95 may
        // leave.
        if (t.hasExitTime && normalized < t.exitTime) continue;
        if (!_parameters.Holds(t.conditions)) continue;
        // Triggers are used up only by the transition that is taken, so one that failed a test
        // above leaves them set for a later frame.
        _parameters.ConsumeTriggers(t.conditions);
        // The duration goes to the player unconverted, unlike the fraction that
        // Animator::CrossFade takes. The new state starts at its beginning.
        player.CrossFade(t.to, t.duration, 0);
        return;
    }
}

bool Animator::DeliverEvent(const AnimationEvent& event, const AnimationClip& clip, int layer) {
    // False tells the player to stop sending, so an event handler that disables the animator or
    // changes its controller cuts off the events after it.
    if (!isActiveAndEnabled() || _hasPendingController) return false;
    // The clip's own event is const, so the clip and layer are filled in on a copy.
    AnimationEvent delivered = event;
    delivered.clip = &clip;
    delivered.layer = layer;
    // Like a message to the object: every receiver gets it, enabled or not.
    auto receivers = gameObject().GetComponents<AnimationEventReceiver>();
    if (receivers.empty()) {
        if (_warned.insert("event:" + event.functionName).second)
            Log::Error("[Animator] '" + name() + "' AnimationEvent '" + event.functionName + "' on animation '" +
                       clip.name() + "' has no receiver!");
        // A missing receiver is logged but does not end the step.
        return true;
    }
    // The animator's state is checked only after the loop, so every receiver gets this event even
    // if an earlier one disabled the animator.
    for (AnimationEventReceiver* receiver : receivers) receiver->OnAnimationEvent(delivered);
    return isActiveAndEnabled() && !_hasPendingController;
}

// Looks the receivers up again only when the object's component version has changed, which spares
// a search and casts on each pass.
const std::vector<Animator::IKReceiver>& Animator::IKReceivers() {
    const std::uint64_t version = gameObject().componentsVersion();
    if (version == _ikReceiversVersion) return _ikReceivers;
    _ikReceiversVersion = version;
    _ikReceivers.clear();
    for (AnimatorIKReceiver* r : gameObject().GetComponents<AnimatorIKReceiver>())
        if (auto* component = dynamic_cast<Component*>(r)) _ikReceivers.push_back({r, component});
    return _ikReceivers;
}

void Animator::RunIKPass() {
    std::vector<AnimatorIKReceiver*> receivers;
    // Enabled receivers are picked once, before the first layer, so one that gets disabled during
    // the pass still receives the calls for the remaining layers.
    for (const IKReceiver& r : IKReceivers())
        if (r.component->isActiveAndEnabled()) receivers.push_back(r.receiver);
    // The goals stay as they were set last, and ApplyIKGoals still uses them.
    if (receivers.empty()) return;
    for (int i = 0; i < layerCount() && isActiveAndEnabled(); ++i) {
        if (!_layers[static_cast<std::size_t>(i)]->layer().ikPass) continue;
        // Directs the SetIK and GetIK calls made inside the callback to this layer's state.
        _ikLayer = i;
        for (AnimatorIKReceiver* r : receivers) r->OnAnimatorIK(i);
    }
    _ikLayer = -1;
}

void Animator::ApplyIKGoals() {
    using B = HumanBodyBones;
    // Row order matters: the row number also indexes the goals, _limbRest and _limbBent.
    static constexpr B kLimbs[4][3] = {{B::LeftUpperLeg, B::LeftLowerLeg, B::LeftFoot},
                                       {B::RightUpperLeg, B::RightLowerLeg, B::RightFoot},
                                       {B::LeftUpperArm, B::LeftLowerArm, B::LeftHand},
                                       {B::RightUpperArm, B::RightLowerArm, B::RightHand}};
    for (std::size_t g = 0; g < 4; ++g) {
        const AnimatorIKState::Goal* goal = nullptr;
        for (int i = 0; i < layerCount(); ++i) {
            const auto& player = *_layers[static_cast<std::size_t>(i)];
            const auto& candidate = player.ik.goals[g];
            // Later layers overwrite earlier ones completely, without blending: weight 1 on layer
            // 0 and 0.2 on layer 2 gives layer 2's goal at 0.2. Layers whose goal weights are both
            // 0 don't compete.
            if (player.layer().ikPass && (candidate.positionWeight > 0 || candidate.rotationWeight > 0)) goal = &candidate;
        }
        // A limb that IK has never bent is left alone, so its rotations stay under the control of
        // other code.
        if (!goal && !_limbBent[g]) continue;
        Transform* upper = GetBoneTransform(kLimbs[g][0]);
        Transform* lower = GetBoneTransform(kLimbs[g][1]);
        Transform* end = GetBoneTransform(kLimbs[g][2]);
        // All three bones are needed, so a limb with one missing is skipped and the others still
        // work.
        if (!upper || !lower || !end) continue;
        if (!_limbBent[g]) {
            // Taken once, just before the first bend. Taken again later, it would record a bent
            // limb as the rest pose.
            _limbRest[g] = {upper->localRotation(), lower->localRotation()};
            _limbBent[g] = true;
        }
        // Starting from rest keeps the bend from adding up frame after frame. Without a goal, this
        // reset is what releases a limb bent earlier.
        upper->SetLocalRotation(_limbRest[g][0]);
        lower->SetLocalRotation(_limbRest[g][1]);
        if (goal) TwoBoneIK::Solve(*upper, *lower, *end, goal->position, goal->rotation, goal->positionWeight, goal->rotationWeight);
    }
}

// ---- data --------------------------------------------------------------------------------

void Animator::Deserialize(const FieldReader& in) {
    // The controller is either written inline as an object or named by a path. An empty path
    // leaves the present controller in place.
    if (in.Kind("controller") == JsonKind::Object) {
        auto controller = std::make_shared<AnimatorController>();
        controller->Deserialize(*in.Object("controller"));
        SetController(std::move(controller));
    } else if (std::string path; in.Read("controller", path) && !path.empty()) {
        auto controller = Resources::Load<AnimatorController>(path);
        if (!controller)
            Log::Error("[Animator] " + in.Describe("controller") + " names the unknown controller '" + path + "'");
        // Runs even when loading failed: null then removes the previous controller and its layers.
        SetController(std::move(controller));
    }
    in.Read("speed", _speed);
    in.ReadEnum("updateMode", _updateMode,
                {{"Normal", UpdateMode::Normal}, {"UnscaledTime", UpdateMode::UnscaledTime}});
    in.ReadEnum(
        "cullingMode", _cullingMode,
        {{"AlwaysAnimate", CullingMode::AlwaysAnimate}, {"ReduceWhenUnseen", CullingMode::ReduceWhenUnseen}});
    in.Read("cullingRadius", _cullingRadius);
    if (auto bones = in.Object("bones")) {
        for (const std::string& key : bones->Keys()) {
            auto bone = HumanBodyBoneFromName(key);
            std::string objectName;
            // An unknown bone name is reported and passed over, and the remaining entries still
            // apply.
            if (!bone) bones->ReportWrongValue(key, key);
            else if (bones->Read(key, objectName)) SetBoneName(*bone, objectName);
        }
    }
}

}  // namespace zr
