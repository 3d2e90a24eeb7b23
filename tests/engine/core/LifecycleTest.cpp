/*
 * Checks when components and objects get their lifecycle calls as they are created, enabled,
 * updated and destroyed, and how scene loads and lookups by type behave around those changes.
 * Recorder components append "id.Method" to a shared list, and the tests compare it with the
 * expected order. Creation and enabling act at once, while destruction and scene loads wait for
 * the end of a frame, so many tests check both before and after a Tick.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Shared by the recorders of a test, so the order between different objects shows too.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string name = "r") : id(std::move(name)) {}
    std::string id;
    // Makes the component ask for its whole game object to be destroyed from inside its own
    // Update.
    bool destroySelfInUpdate = false;
    Recorder* addOnUpdate = nullptr;

protected:
    void Awake() override { calls.push_back(id + ".Awake"); }
    void OnEnable() override { calls.push_back(id + ".OnEnable"); }
    void Start() override { calls.push_back(id + ".Start"); }
    void Update() override {
        calls.push_back(id + ".Update");
        if (destroySelfInUpdate) Object::Destroy(&gameObject());
    }
    void LateUpdate() override { calls.push_back(id + ".LateUpdate"); }
    void OnDisable() override { calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(id + ".OnDestroy"); }
};

// Creates an object with a Recorder while the engine is in the middle of its updates.
class Spawner : public Component {
protected:
    void Update() override {
        // Without this guard each later frame would add another "late" recorder and spoil the
        // expected list.
        if (spawned) return;
        spawned = true;
        GameObject::Create("Spawned")->AddComponent<Recorder>("late");
    }
    bool spawned = false;
};

using Strings = std::vector<std::string>;

class LifecycleTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
    }
};

TEST_F(LifecycleTest, CallsLifecycleInEngineOrder) {
    auto* object = GameObject::Create("A");
    object->AddComponent<Recorder>();
    // Awake and OnEnable have already run when AddComponent returns; Start waits for the next
    // frame, just ahead of the first Update.
    EXPECT_EQ(calls, (Strings{"r.Awake", "r.OnEnable"}));
    Tick();
    EXPECT_EQ(calls, (Strings{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    calls.clear();
    Object::Destroy(object);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    Tick();
    EXPECT_EQ(calls, (Strings{"r.OnDisable", "r.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyDuringUpdateHappensAtTheEndOfTheFrame) {
    auto* object = GameObject::Create("A");
    auto* r = object->AddComponent<Recorder>();
    r->destroySelfInUpdate = true;
    // The handle reads as null once the component is destroyed. The plain pointer `r` gives no
    // such sign and must not be used after the Tick.
    Handle<Recorder> handle = r;
    Tick();
    EXPECT_EQ(calls, (Strings{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.OnDisable", "r.OnDestroy"}))
        << "no LateUpdate once destruction was asked for";
    EXPECT_TRUE(handle == nullptr);
    EXPECT_FALSE(handle);
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject::Create("S")->AddComponent<Spawner>();
    Tick();
    // Awake and OnEnable run inside the Spawner's Update, but Start, Update and even this frame's
    // LateUpdate are held back until the next frame.
    EXPECT_EQ(calls, (Strings{"late.Awake", "late.OnEnable"}));
    Tick();
    EXPECT_EQ(calls, (Strings{"late.Awake", "late.OnEnable", "late.Start", "late.Update", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForAwakeUntilActivated) {
    auto* parent = GameObject::Create("Parent");
    parent->SetActive(false);
    auto* child = GameObject::Create("Child", &parent->transform());
    // The parent is inactive, so the child is too, and Awake is put off however many frames pass.
    // Activating the parent then runs Awake and OnEnable at once, without a Tick.
    child->AddComponent<Recorder>();
    Tick();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    EXPECT_EQ(calls, (Strings{"r.Awake", "r.OnEnable"}));
    parent->SetActive(false);
    EXPECT_EQ(calls.back(), "r.OnDisable");
}

TEST_F(LifecycleTest, DisabledComponentGetsAwakeButNoUpdates) {
    auto* object = GameObject::Create("A");
    // Outside a batch AddComponent would run OnEnable right away. The batch holds the calls back
    // until EndBatch, so the component can be disabled first and gets Awake alone.
    engine->BeginBatch();
    auto* r = object->AddComponent<Recorder>();
    r->SetEnabled(false);
    engine->EndBatch();
    Tick(2);
    EXPECT_EQ(calls, (Strings{"r.Awake"}));
    r->SetEnabled(true);
    Tick();
    // Enabling it later doesn't repeat Awake; Start comes only now, before the first Update.
    EXPECT_EQ(calls, (Strings{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
}

TEST_F(LifecycleTest, DestroyingParentDestroysChildrenAndTheirHandlesReadNull) {
    auto* parent = GameObject::Create("Parent");
    auto* child = GameObject::Create("Child", &parent->transform());
    Handle<GameObject> childHandle = child;
    Handle<Recorder> recorder = child->AddComponent<Recorder>();
    Object::Destroy(parent);
    EXPECT_TRUE(childHandle) << "still there until the end of the frame";
    Tick();
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(recorder);
    EXPECT_EQ(calls.back(), "r.OnDestroy");
    // The child and its component went with the parent, so the engine holds no objects.
    EXPECT_TRUE(engine->objects().empty());
}

TEST_F(LifecycleTest, SceneLoadKeepsPersistentObjectsAndRaisesSceneLoaded) {
    // The source builds a scene's objects by name and returns false for a name it doesn't know.
    engine->scenes().SetSceneSource([](const std::string& name) {
        if (name != "Next") return false;
        GameObject::Create("FromNext");
        return true;
    });
    auto* kept = GameObject::Create("Kept");
    DontDestroyOnLoad(*kept);
    // Not marked as persistent, so the scene load must destroy it.
    Handle<GameObject> gone = GameObject::Create("Gone");
    std::string loaded;
    engine->scenes().sceneLoaded.Subscribe([&](Scene& s) { loaded = s.name(); });

    engine->scenes().LoadScene("Next");
    EXPECT_TRUE(loaded.empty()) << "the load waits for the end of the frame";
    Tick();
    EXPECT_EQ(loaded, "Next");
    EXPECT_FALSE(gone);
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_NE(GameObject::Find("FromNext"), nullptr);
    EXPECT_EQ(engine->scenes().activeScene().name(), "Next");
}

TEST_F(LifecycleTest, FixedUpdateRunsAtTheFixedStep) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    auto* c = GameObject::Create("C")->AddComponent<Counter>();
    Run(1.0f);
    // 50 steps in one second means a fixed step of 0.02 s.
    EXPECT_EQ(c->steps, 50);
}

// Lookups by type are remembered, so each change to the components must show at once.
TEST_F(LifecycleTest, LookupsByTypeFollowComponentsAddedAskedToGoAndRemoved) {
    // Not a component itself. The lookup has to find it as a second base class of Tagged.
    struct Marker {
        virtual ~Marker() = default;
    };
    struct Tagged : Component, Marker {};
    auto* object = GameObject::Create("A");
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    auto* first = object->AddComponent<Recorder>("first");
    auto* tagged = object->AddComponent<Tagged>();
    auto* second = object->AddComponent<Recorder>("second");
    EXPECT_EQ(object->GetComponent<Recorder>(), first);
    // The cast matters: Marker is the second base, so its address inside the object can differ
    // from the component's own.
    EXPECT_EQ(object->GetComponent<Marker>(), static_cast<Marker*>(tagged));
    EXPECT_EQ(object->GetComponents<Recorder>(), (std::vector<Recorder*>{first, second}));
    // Kept to show that asking for a component's destruction already changes the version, before
    // the frame ends.
    const auto version = object->componentsVersion();

    Object::Destroy(first);  // gone for lookups at once, though it lives to the end of the frame
    EXPECT_NE(object->componentsVersion(), version);
    EXPECT_EQ(object->GetComponent<Recorder>(), second);
    Tick();
    EXPECT_EQ(object->GetComponents<Recorder>(), (std::vector<Recorder*>{second}));
    // Every component matches this type, so the answer is the earliest one left: `first` is gone
    // and `tagged` was added before `second`.
    EXPECT_EQ(object->GetComponent<Component>(), static_cast<Component*>(tagged));
    Object::Destroy(tagged);
    Tick();
    EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
    auto* third = object->AddComponent<Recorder>("third");
    EXPECT_EQ(object->GetComponents<Recorder>(), (std::vector<Recorder*>{second, third}));
    Object::Destroy(object);
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr) << "an object asked to go takes its components";
}

// Each step walks only the components whose types have it, in the order they went live: one
// that comes back after being disabled goes to the end, as one new would.
TEST_F(LifecycleTest, EachStepRunsInTheOrderComponentsWentLiveWhateverStepsTheirTypesHave) {
    struct OnlyLate : Component {
        void LateUpdate() override { calls.push_back("late.LateUpdate"); }
    };
    struct OnlyFixed : Component {
        void FixedUpdate() override { calls.push_back("fixed.FixedUpdate"); }
    };
    struct Nothing : Component {};
    // Has none of the steps and must leave the order of the others undisturbed.
    GameObject::Create("N")->AddComponent<Nothing>();
    auto* a = GameObject::Create("A")->AddComponent<Recorder>("a");
    GameObject::Create("L")->AddComponent<OnlyLate>();
    GameObject::Create("F")->AddComponent<OnlyFixed>();
    GameObject::Create("B")->AddComponent<Recorder>("b");
    // Takes the Start calls out of the way, so the next frame shows only the repeating steps. A
    // frame of 0.02 s is one fixed step long, hence a single FixedUpdate entry.
    Tick(1, 0.02f);
    calls.clear();
    Tick(1, 0.02f);
    EXPECT_EQ(calls, (Strings{"fixed.FixedUpdate", "a.Update", "b.Update", "a.LateUpdate", "late.LateUpdate",
                              "b.LateUpdate"}));
    // Going off and on again moves `a` behind the others. The late updates change from a, late, b
    // to late, b, a, and the updates from a, b to b, a.
    a->SetEnabled(false);
    a->SetEnabled(true);
    calls.clear();
    Tick(1, 0.02f);
    EXPECT_EQ(calls, (Strings{"fixed.FixedUpdate", "b.Update", "a.Update", "late.LateUpdate", "b.LateUpdate",
                              "a.LateUpdate"}));
}

}  // namespace
}  // namespace zr
