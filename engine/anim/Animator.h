// Plays an AnimatorController on a game object: a current state per layer with its clock,
// cross-fades, parameters that drive transitions, layer weights, timed animation events for
// every AnimationEventReceiver component of the object (enabled or not, like a message to the
// object), and an IK pass per layer for its enabled AnimatorIKReceiver components, whose hand and
// foot goals then bend the limbs (a two-bone solver; see TwoBoneIK). The
// animation system advances every enabled animator once per frame, after LateUpdate, by
// Time::deltaTime × speed (or unscaled time). A state switched from an event handler starts
// playing next frame; the old state's remaining events of that frame are dropped. An animator
// set to ReduceWhenUnseen keeps its states, clocks and events every frame but runs its IK pass
// only every fourth frame while the main camera cannot see the sphere of `cullingRadius`
// around its object, and every second frame while it sees it farther than kFullPoseDistance
// (see ViewFrustum: the same in every window, headless and in a replay).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorIKState.h"
#include "engine/anim/AnimatorParameters.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/HumanBodyBones.h"
#include "engine/core/Component.h"

namespace zr {

class AnimatorIKReceiver;
class AnimatorLayerPlayer;
class FieldReader;

class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };
    enum class CullingMode { AlwaysAnimate, ReduceWhenUnseen };
    // Frames between IK passes of an animator that reduces them: unseen, and seen from afar.
    static constexpr int kUnseenPoseInterval = 4;
    static constexpr int kFarPoseInterval = 2;
    static constexpr float kFullPoseDistance = 15.0f;  // metres from the camera

    Animator();
    ~Animator() override;

    static int StringToHash(std::string_view name) { return AnimatorController::StringToHash(name); }

    // Replaces the controller: states back to their defaults, parameters to their defaults.
    // During an event or IK call the change waits until the animator's step is over. The
    // animator reads the controller in place: after editing one, set it again.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return _controller; }
    // Back to the default states and parameter values.
    void Rebind();

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    UpdateMode updateMode() const { return _updateMode; }
    void SetUpdateMode(UpdateMode mode) { _updateMode = mode; }
    CullingMode cullingMode() const { return _cullingMode; }
    void SetCullingMode(CullingMode mode) { _cullingMode = mode; }
    // Metres around the object that the character may reach (default 2.5: a body standing or
    // lying), for the camera test of ReduceWhenUnseen.
    float cullingRadius() const { return _cullingRadius; }
    void SetCullingRadius(float metres) { _cullingRadius = metres; }

    // Enters a state at once at `normalizedTime` (0 to 1 of its length). `layer` -1 searches the
    // layers in order. The name may be short ("Fire") or a full path ("Base Layer.Fire").
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0);
    // Blends into a state over `normalizedDuration` of the current state's length.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1, float normalizedTime = 0);
    // Blends into a state over `seconds`.
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, int stateHash) const;

    // The state a layer plays (during a cross-fade, the one fading out). Empty when none.
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    // The state fading in during a cross-fade; empty otherwise.
    AnimatorStateInfo GetNextStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    int layerCount() const { return static_cast<int>(_layers.size()); }
    std::string GetLayerName(int layer) const;
    int GetLayerIndex(std::string_view layerName) const;  // -1 when none
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);  // clamped to [0, 1]

    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value, name); }
    void SetFloat(int id, float value) { SetFloat(id, value, {}); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value, name); }
    void SetInteger(int id, int value) { SetInteger(id, value, {}); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value, name); }
    void SetBool(int id, bool value) { SetBool(id, value, {}); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name), true, name); }
    void SetTrigger(int id) { SetTrigger(id, true, {}); }
    void ResetTrigger(std::string_view name) { SetTrigger(StringToHash(name), false, name); }
    void ResetTrigger(int id) { SetTrigger(id, false, {}); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name), name); }
    float GetFloat(int id) const { return GetFloat(id, {}); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name), name); }
    int GetInteger(int id) const { return GetInteger(id, {}); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name), name); }
    bool GetBool(int id) const { return GetBool(id, {}); }
    bool HasParameter(std::string_view name) const { return _parameters.Has(StringToHash(name)); }

    // The child object that plays `bone`: the name given to this animator, else the
    // controller's, else the bone's own name ("LeftHand"), searched among the descendants.
    Transform* GetBoneTransform(HumanBodyBones bone) const;
    void SetBoneName(HumanBodyBones bone, std::string objectName);

    // IK goals of the layer whose IK pass is running (layer 0 outside a pass).
    void SetIKPosition(AvatarIKGoal goal, const glm::vec3& position);
    void SetIKRotation(AvatarIKGoal goal, const glm::quat& rotation);
    void SetIKPositionWeight(AvatarIKGoal goal, float weight);  // 0 to 1
    void SetIKRotationWeight(AvatarIKGoal goal, float weight);  // 0 to 1
    glm::vec3 GetIKPosition(AvatarIKGoal goal) const;
    glm::quat GetIKRotation(AvatarIKGoal goal) const;
    float GetIKPositionWeight(AvatarIKGoal goal) const;
    float GetIKRotationWeight(AvatarIKGoal goal) const;
    void SetLookAtPosition(const glm::vec3& position);
    void SetLookAtWeight(float weight, float bodyWeight = 0, float headWeight = 1, float eyesWeight = 0,
                         float clampWeight = 0.5f);
    // What a layer was given in its last IK pass (an empty state for a bad index).
    const AnimatorIKState& GetIKState(int layer) const;

    // One frame of `dt` seconds (before speed): states, events, transitions, then the IK pass
    // unless `pose` is false.
    void Step(float dt, bool pose = true);

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFloat(int id, float value, std::string_view name);
    void SetInteger(int id, int value, std::string_view name);
    void SetBool(int id, bool value, std::string_view name);
    void SetTrigger(int id, bool value, std::string_view name);
    float GetFloat(int id, std::string_view name) const;
    int GetInteger(int id, std::string_view name) const;
    bool GetBool(int id, std::string_view name) const;
    void Report(AnimatorParameters::Result result, int id, std::string_view name, const char* call) const;

    bool FindState(std::string_view stateName, int layer, int& layerOut, int& stateOut, const char* call) const;
    bool FindState(int hash, int layer, int& layerOut, int& stateOut) const;
    AnimatorLayerPlayer* LayerAt(int layer, const char* call) const;
    AnimatorStateInfo Info(const AnimatorLayerPlayer& player, int state, double time) const;
    double StateRate(const AnimatorController::State& state) const;
    bool StepLayer(AnimatorLayerPlayer& player, int index, double dt);
    void TakeTransition(AnimatorLayerPlayer& player);
    bool DeliverEvent(const AnimationEvent& event, const AnimationClip& clip, int layer);
    void RunIKPass();
    // Bends the limbs towards the goals of the last IK pass (each layer with a pass, in order;
    // later layers win), starting every frame from the limbs' rest pose.
    void ApplyIKGoals();
    AnimatorIKState& IKTarget();
    const AnimatorIKState& IKSource() const;

    std::shared_ptr<const AnimatorController> _controller;
    std::shared_ptr<const AnimatorController> _pendingController;
    bool _hasPendingController = false;
    std::vector<std::unique_ptr<AnimatorLayerPlayer>> _layers;
    AnimatorParameters _parameters;
    float _speed = 1;
    UpdateMode _updateMode = UpdateMode::Normal;
    CullingMode _cullingMode = CullingMode::AlwaysAnimate;
    float _cullingRadius = 2.5f;
    bool _stepping = false;
    int _ikLayer = -1;
    std::array<std::string, static_cast<std::size_t>(HumanBodyBones::LastBone)> _boneNames{};
    mutable std::array<Handle<GameObject>, static_cast<std::size_t>(HumanBodyBones::LastBone)> _boneCache{};
    mutable std::unordered_set<std::string> _warned;  // one warning per unknown name
    // The object's IK receivers, with their components, as of a components version.
    struct IKReceiver {
        AnimatorIKReceiver* receiver;
        Component* component;
    };
    const std::vector<IKReceiver>& IKReceivers();
    std::vector<IKReceiver> _ikReceivers;
    std::uint64_t _ikReceiversVersion = ~std::uint64_t(0);
    // Local rotations of each limb's upper and lower bone before IK first bent them.
    std::array<std::array<glm::quat, 2>, 4> _limbRest{};
    std::array<bool, 4> _limbBent{};
};

}  // namespace zr
