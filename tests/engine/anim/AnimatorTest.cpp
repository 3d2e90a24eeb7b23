/*
 * Drives an Animator through simulated frames and checks when clip events fire, how states change,
 * when IK passes run, how bones are found and how a controller loads from JSON. The fixture builds
 * one object with a three-state controller. Clip events and IK callbacks land in the shared list
 * `calls`, so a test ticks a chosen number of frames and then compares names, counts and order.
 * State queries on the animator cover what the list can't show. Several tests clear the list
 * midway, so a count covers only what came after the last clear.
 */
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorIKReceiver.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// One list for both recorder types, so the order between events, LateUpdate and IK passes can be
// compared directly. It outlives a single fixture, which is why SetUp empties it.
std::vector<std::string> calls;

// Records every event it gets; can switch states from inside a handler.
class EventRecorder : public Component, public AnimationEventReceiver {
public:
    // Prefixes the recorded names; a second recorder on the same object needs its own id to be
    // told apart.
    std::string id = "r";
    std::string playOn;     // event that makes it play `playState`
    std::string playState;

    void OnAnimationEvent(const AnimationEvent& e) override {
        // Recorded before the switch below, so the event that causes a state change still shows up
        // in the list.
        calls.push_back(id + ":" + e.functionName);
        if (e.functionName == playOn) GetComponent<Animator>()->Play(playState);
    }
    int Count(const std::string& name) const {
        // Matches the whole "id:name" text, so another recorder's copy of the same event is not
        // counted.
        return static_cast<int>(std::count(calls.begin(), calls.end(), id + ":" + name));
    }
};

// Records the IK passes next to LateUpdate to show their order, and sets goals from inside the
// callback.
class IKRecorder : public Component, public AnimatorIKReceiver {
public:
    void OnAnimatorIK(int layer) override {
        calls.push_back("IK" + std::to_string(layer));
        auto* animator = GetComponent<Animator>();
        // Only layer 1 gets goals. Layer 0 is left untouched, so a test can show that one layer's
        // goals don't leak into another.
        if (layer != 1) return;
        animator->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
        animator->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1);
        animator->SetLookAtWeight(0.5f, 0.2f);
    }

protected:
    void LateUpdate() override { calls.push_back("LateUpdate"); }
};

// Builds a clip from (time, function name) pairs, with times in seconds from the clip's start. The
// other event parameters keep their defaults.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<std::pair<float, std::string>> events) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    for (auto& [time, function] : events) clip->AddEvent({time, function});
    return clip;
}

class AnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        controller = std::make_shared<AnimatorController>();
        controller->AddLayer("Base Layer");
        // Times that are exact in binary, so frames of 0.25 s land on them exactly.
        controller->AddState(0, "Idle", Clip("Idle", 1.0f, true, {{0.0f, "Start"}, {0.5f, "Half"}, {1.0f, "End"}}));
        // The order of the AddState calls fixes the indices that transitions use: Idle is 0, Fire
        // is 1, Burst is 2. Idle, the first, is the state the animator starts in.
        controller->AddState(0, "Fire", Clip("Fire", 0.5f, false, {{0.0f, "FireStart"}, {0.5f, "FireEnd"}}));
        // The three events sit close together between two quarter-second frames, so a step from
        // 0.25 to 0.35 crosses them together.
        controller->AddState(0, "Burst", Clip("Burst", 1.0f, true, {{0.3f, "A"}, {0.31f, "B"}, {0.32f, "C"}}));
        object = GameObject::Create("Bot");
        recorder = object->AddComponent<EventRecorder>();
        animator = object->AddComponent<Animator>();
        animator->SetController(controller);
    }

    std::shared_ptr<AnimatorController> controller;
    // The fixture holds plain pointers to the object and its components and never deletes them.
    GameObject* object = nullptr;
    EventRecorder* recorder = nullptr;
    Animator* animator = nullptr;
};

// Eight frames of 0.25 s make two loops of the 1 s clip. Start is due at 0, 1 and 2 s, so it fires
// three times; Half at 0.5 and 1.5 s and End at 1 and 2 s fire twice each.
TEST_F(AnimatorTest, FiresEachEventOnceAtItsTimeIncludingAcrossLoopWraps) {
    Tick(1, 0.25f);  // 0 → 0.25: the entry time counts
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Start"}));
    Tick(1, 0.25f);  // → 0.5, landing exactly on Half
    EXPECT_EQ(recorder->Count("Half"), 1);
    Tick(2, 0.25f);  // → 1.0: End, and the next loop's Start at the same instant
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Start", "r:Half", "r:End", "r:Start"}));
    Tick(4, 0.25f);  // → 2.0
    EXPECT_EQ(recorder->Count("Start"), 3);
    EXPECT_EQ(recorder->Count("Half"), 2);
    EXPECT_EQ(recorder->Count("End"), 2);
    // Normalized time counts whole loops as well and is not wrapped back into 0 to 1.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 2.0f);
}

TEST_F(AnimatorTest, OneFrameThatStepsOverSeveralEventsAndLoopsFiresThemAllInOrder) {
    // Played before the first frame, so Idle's Start event never gets a chance to fire and the
    // list is still empty after the next tick.
    animator->Play("Burst");
    Tick(1, 0.25f);
    EXPECT_TRUE(calls.empty());
    Tick(1, 0.1f);  // 0.25 → 0.35 crosses three events
    EXPECT_EQ(calls, (std::vector<std::string>{"r:A", "r:B", "r:C"}));
    calls.clear();
    animator->SetSpeed(10);
    Tick(1, 0.25f);  // 2.5 loops in one frame: 0.35 → 2.85
    // Seen on an unwrapped clock, A is due at 1.3 and 2.3 and C at 1.32 and 2.32. Both pairs lie
    // between 0.35 and 2.85.
    EXPECT_EQ(recorder->Count("A"), 2);
    EXPECT_EQ(recorder->Count("C"), 2);
    EXPECT_EQ(calls.front(), "r:A");
}

TEST_F(AnimatorTest, PlaySwitchesStateAndRestartsItsClock) {
    Tick(3, 0.25f);
    animator->Play("Fire");
    // Read without a tick in between: Play takes effect at once for state queries, while the new
    // clip's events wait for the next frame.
    AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    EXPECT_TRUE(info.IsName("Fire"));
    EXPECT_TRUE(info.IsName("Base Layer.Fire"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.0f);
    EXPECT_FLOAT_EQ(info.length, 0.5f);
    calls.clear();
    Tick(1, 0.25f);
    // 0.25 s of a 0.5 s clip is half of it.
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 0.5f);
    animator->Play("Fire");  // again: from the start, its first event due again
    Tick(1, 0.25f);
    EXPECT_EQ(recorder->Count("FireStart"), 2);
    // A clip that does not loop holds its end: its last event fires once.
    Tick(8, 0.25f);
    // The second Play set the clock back to 0, so one frame later it stood at 0.25 and FireEnd was
    // still ahead. The next eight frames add 2 s, far past the end, yet the event comes once.
    EXPECT_EQ(recorder->Count("FireEnd"), 1);
    EXPECT_EQ(recorder->Count("Start"), 0);

    LogCapture log;
    // An unknown name logs a warning and leaves the current state as it was.
    animator->Play("Reload");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "State 'Reload' could not be found"));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Fire"));
}

// An event reaches both receivers even though the first one switches state while handling it.
// Fire's own entry event is not delivered in that same frame; it follows on the next tick, once
// per receiver.
TEST_F(AnimatorTest, HandlerThatSwitchesStateStopsTheOldClipsEvents) {
    recorder->playOn = "Half";
    recorder->playState = "Fire";
    auto* second = object->AddComponent<EventRecorder>();
    second->id = "s";
    Tick(1, 0.25f);
    Tick(1, 0.5f);  // 0.25 → 0.75 crosses Half; the handler plays Fire
    EXPECT_EQ(calls, (std::vector<std::string>{"r:Start", "s:Start", "r:Half", "s:Half"}));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Fire"));
    Tick(1, 0.1f);
    EXPECT_EQ(recorder->Count("FireStart"), 1);
    EXPECT_EQ(second->Count("FireStart"), 1);
}

TEST_F(AnimatorTest, TriggerIsConsumedByTheTransitionItStarts) {
    // Works on a copy, so the parameter and transitions added here don't alter the fixture's
    // controller.
    auto c = std::make_shared<AnimatorController>(*controller);
    c->AddParameter("Shoot", AnimatorController::ParameterType::Trigger);
    AnimatorController::Transition toFire;
    toFire.to = 1;  // from any state
    toFire.conditions.push_back({Animator::StringToHash("Shoot"), "Shoot", AnimatorController::ConditionMode::If, 0});
    AnimatorController::Transition back;
    back.from = 1;
    back.to = 0;
    // With an exit time of 1 and no conditions, this transition waits until Fire has played
    // through once, which is 0.5 s.
    back.hasExitTime = true;
    back.exitTime = 1;
    c->layers[0].transitions = {toFire, back};
    animator->SetController(c);

    animator->SetTrigger("Shoot");
    // A trigger that is set but not yet used reads as true through GetBool; the transition that
    // takes it resets it.
    EXPECT_TRUE(animator->GetBool("Shoot"));
    Tick(1, 0.1f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Fire"));
    EXPECT_FALSE(animator->GetBool("Shoot"));
    // Four frames of 0.15 s make 0.6 s, longer than Fire's 0.5 s. Had the trigger stayed set, the
    // any-state transition would start Fire again and FireStart would be counted twice.
    Tick(4, 0.15f);  // past the end of Fire: back to Idle, and no second shot
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    Tick(4, 0.15f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_EQ(recorder->Count("FireStart"), 1);

    LogCapture log;
    animator->SetFloat("Speed", 1);
    animator->SetFloat("Speed", 2);
    // Two writes to the same missing parameter give one warning, so a call made each frame doesn't
    // flood the log.
    EXPECT_EQ(log.Count(LogLevel::Warning, "Parameter 'Speed' does not exist."), 1);
}

// During the fade the old state stays current and the target is reported as next; they swap when
// the 0.5 s are over. Fire's clock runs during the fade, so after 0.5 s its 0.5 s clip stands at
// normalized time 1.
TEST_F(AnimatorTest, CrossFadeBlendsIntoTheNextStateOverItsDuration) {
    animator->CrossFadeInFixedTime("Fire", 0.5f);
    EXPECT_TRUE(animator->IsInTransition(0));
    Tick(1, 0.25f);
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetNextStateInfo(0).IsName("Fire"));
    Tick(1, 0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Fire"));
    EXPECT_FLOAT_EQ(animator->GetCurrentStateInfo(0).normalizedTime, 1.0f);
}

TEST_F(AnimatorTest, IKPassRunsPerLayerAfterLateUpdateAndKeepsTheGoals) {
    controller->AddLayer("Hands", 0.5f);
    // A state may have no clip; its layer still gets an IK pass.
    controller->AddState(1, "Hold", nullptr);
    animator->SetController(controller);
    object->AddComponent<IKRecorder>();
    Tick();
    std::vector<std::string> frame(calls.begin(), calls.end());
    // Drops the clip events, whose place in the frame is not what this test checks.
    std::erase_if(frame, [](const std::string& s) { return s.starts_with("r:"); });
    EXPECT_EQ(frame, (std::vector<std::string>{"LateUpdate", "IK0", "IK1"}));
    // Read after the frame has ended: goals set inside the callback are kept per layer, and layer
    // 0 still has weight 0.
    const AnimatorIKState& hands = animator->GetIKState(1);
    EXPECT_EQ(hands.goal(AvatarIKGoal::LeftHand).position, glm::vec3(1, 2, 3));
    EXPECT_FLOAT_EQ(hands.goal(AvatarIKGoal::LeftHand).positionWeight, 1.0f);
    EXPECT_FLOAT_EQ(hands.lookAt.weight, 0.5f);
    EXPECT_FLOAT_EQ(animator->GetIKState(0).goal(AvatarIKGoal::LeftHand).positionWeight, 0.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.5f);

    animator->SetEnabled(false);
    calls.clear();
    Tick(3, 0.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"LateUpdate", "LateUpdate", "LateUpdate"}))
        << "a disabled animator neither plays events nor runs IK";
}

// The player's camera at the origin looking along +z; a bot that reduces its IK out of view.
TEST_F(AnimatorTest,
       AnAnimatorThatReducesItsIKPosesEveryFourthFrameUnseenAndEverySecondFromAfarAndKeepsItsEvents) {
    GameObject* eye = GameObject::Create("PlayerCamera");
    eye->SetTag("MainCamera");
    auto* camera = eye->AddComponent<Camera>();
    object->AddComponent<IKRecorder>();
    animator->SetCullingMode(Animator::CullingMode::ReduceWhenUnseen);
    // Clears the list first, so the result covers just these frames. Eight frames hold two full
    // turns of four and four of two, so the count is the same wherever in its turn the animator
    // starts.
    auto passes = [this](int frames) {
        calls.clear();
        Tick(frames, 0.25f);
        return static_cast<int>(std::count(calls.begin(), calls.end(), "IK0"));
    };
    struct Case {
        glm::vec3 position;
        int expected;  // passes in 8 frames
    };
    for (const Case& c : {Case{{0, 0, 10}, 8},       // ahead
                          Case{{0, 0, 30}, 4},       // ahead but far: every second frame
                          Case{{0, 0, -10}, 2},      // behind
                          Case{{0, 0, -2}, 8},       // behind, but its reach touches the eye
                          Case{{12, 0, 8}, 8},       // to the side: a wide phone sees it
                          Case{{40, 0, 10}, 2},      // beyond any screen's edge
                          Case{{0, 0, 1200}, 2}}) {  // past the far plane
        object->transform().SetPosition(c.position);
        EXPECT_EQ(passes(8), c.expected) << c.position.x << ", " << c.position.z;
    }
    // Same place as the side case above, now with a 4:3 window.
    object->transform().SetPosition({12, 0, 8});
    camera->SetPixelSize(640, 480);  // the window's shape never counts
    EXPECT_EQ(passes(8), 8);
    object->transform().SetPosition({0, 0, -10});
    calls.clear();
    Tick(4, 0.25f);  // one second: the clock and its events run on
    // One second is a full loop of Idle, so Start is due once, although only one of the four
    // frames ran an IK pass.
    EXPECT_EQ(recorder->Count("Start"), 1);
    EXPECT_EQ(static_cast<int>(std::count(calls.begin(), calls.end(), "IK0")), 1);
    animator->SetCullingMode(Animator::CullingMode::AlwaysAnimate);
    EXPECT_EQ(passes(8), 8);
    animator->SetCullingMode(Animator::CullingMode::ReduceWhenUnseen);
    eye->SetTag("Untagged");  // no main camera: nothing to be unseen by
    EXPECT_EQ(passes(8), 8);
}

// Hips and RightHand are found under the names the controller gives. Spine has no such entry and
// is found by the bone's own name, while Head matches nothing and gives null. A name set on the
// animator then wins over the controller's, moving RightHand from "hand_r" to "grip".
TEST_F(AnimatorTest, FindsBonesByAnimatorThenControllerThenOwnNames) {
    auto* hips = GameObject::Create("pelvis", &object->transform());
    auto* spine = GameObject::Create("Spine", &hips->transform());
    auto* hand = GameObject::Create("hand_r", &spine->transform());
    auto* gripped = GameObject::Create("grip", &hand->transform());
    auto c = std::make_shared<AnimatorController>(*controller);
    c->boneNames[static_cast<std::size_t>(HumanBodyBones::Hips)] = "pelvis";
    c->boneNames[static_cast<std::size_t>(HumanBodyBones::RightHand)] = "hand_r";
    animator->SetController(c);
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Hips), &hips->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Spine), &spine->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), &hand->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::Head), nullptr);
    animator->SetBoneName(HumanBodyBones::RightHand, "grip");
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), &gripped->transform());
}

TEST_F(AnimatorTest, LoadsControllerFromJson) {
    test::TempDir dir;
    // An output stream doesn't create missing folders, so the folder has to exist first.
    std::filesystem::create_directories(dir / "Anim");
    // The stream is a temporary: it closes at the end of this statement, so the text is on disk
    // before Load reads it.
    std::ofstream(dir / "Anim" / "Bot.json") << R"({
      "parameters": [{"name": "Upper", "type": "Int", "default": 2}, {"name": "Dead", "type": "Bool"}],
      "clips": [{"name": "Walk", "length": 0.8, "loop": true,
                 "events": [{"time": 0.4, "function": "Step", "string": "left", "float": 0.5, "int": 3}]}],
      "layers": [{"name": "Body", "defaultState": "Walk",
                  "states": [{"name": "Idle"}, {"name": "Walk", "clip": "Walk", "speed": 2}],
                  "transitions": [{"from": "Walk", "to": "Idle",
                                   "conditions": [{"parameter": "Dead", "mode": "If"}]},
                                  {"from": "Walk", "to": "Nowhere"}]}],
      "bones": {"Head": "head_bone"}
    })";
    Resources::SetRoot(dir.path());
    LogCapture log;
    auto c = Resources::Load<AnimatorController>("Anim/Bot");
    ASSERT_TRUE(c);
    // The transition to "Nowhere" is reported and dropped, and the rest of the controller still
    // loads with its one good transition.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "names an unknown state"));
    ASSERT_EQ(c->layers.size(), 1u);
    EXPECT_EQ(c->layers[0].transitions.size(), 1u);
    EXPECT_EQ(c->boneNames[static_cast<std::size_t>(HumanBodyBones::Head)], "head_bone");
    const auto& step = c->layers[0].states[1].clip->events().at(0);
    EXPECT_EQ(step.stringParameter, "left");
    EXPECT_EQ(step.intParameter, 3);

    animator->SetController(c);
    EXPECT_EQ(animator->GetInteger("Upper"), 2);
    // Walk is listed second but named as the default state, so it is the one playing.
    AnimatorStateInfo walk = animator->GetCurrentStateInfo(0);
    EXPECT_TRUE(walk.IsName("Body.Walk"));
    EXPECT_FLOAT_EQ(walk.length, 0.4f) << "length is at the state's speed";
    // The step covers clip time 0 to 0.5 and so crosses Step at 0.4 once.
    Tick(1, 0.25f);  // 0.5 s of clip at speed 2
    EXPECT_EQ(recorder->Count("Step"), 1);
    animator->SetBool("Dead", true);
    Tick();
    EXPECT_TRUE(animator->GetCurrentStateInfo(0).IsName("Idle"));
}

}  // namespace
}  // namespace zr
