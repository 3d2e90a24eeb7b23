/*
 * Covers how single instances come into being, are found again and go away, for scene components
 * and for settings assets, and how RoutineContainer runs delayed actions. Destroyed objects are
 * checked only after a Tick, through a Handle that turns false once its object is gone. Several
 * tests also check the log, since a duplicate, a failed load or a refused action shows itself
 * there.
 */
#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/core/SceneManager.h"
#include "game/storage/RoutineContainer.h"
#include "game/storage/SingletonAsset.h"
#include "game/storage/SingletonBehaviour.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class Music : public SingletonBehaviour<Music> {
public:
    bool Persistent() const override { return true; }
};

class LocalHud : public SingletonBehaviour<LocalHud> {
public:
    bool Persistent() const override { return false; }
};

// Names an asset that the tests do not provide, so the load fails and the initial value of volume
// is what remains.
struct NoSuchSettings : SingletonAsset<NoSuchSettings> {
    static constexpr AssetAttribute Asset{"Assets/Settings", "NoSuchSettings", ".asset"};
    int volume = 7;
    void Deserialize(const FieldReader& in) { in.Read("volume", volume); }
};

// Has no Asset member, so there is nothing to load or create from: Instance() gives null and logs
// an error instead of falling back to defaults.
struct Unattributed : SingletonAsset<Unattributed> {
    void Deserialize(const FieldReader&) {}
};

using SingletonTest = test::EngineTest;

TEST_F(SingletonTest, ASecondPersistentCopyIsDestroyedAtItsCreation) {
    LogCapture log;
    auto* first = GameObject::Create("First")->AddComponent<Music>();
    Handle<GameObject> second = GameObject::Create("Second");
    second->AddComponent<Music>();
    Tick();
    EXPECT_FALSE(second);
    EXPECT_EQ(Music::Instance(), first);
    // A persistent instance is moved out of the scene it was created in, which lets it outlive
    // that scene.
    EXPECT_EQ(first->gameObject().scene(), &engine->scenes().persistentScene());
}

TEST_F(SingletonTest, InstanceFindsTheSceneCopyOrMakesOne) {
    LogCapture log;
    auto* a = GameObject::Create("A")->AddComponent<LocalHud>();
    auto* b = GameObject::Create("B")->AddComponent<LocalHud>();
    // With two copies the earlier one wins and a warning names the type; the later one is gone
    // after the next Tick.
    EXPECT_EQ(LocalHud::Instance(), a);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is more than one instance of Singleton of type 'LocalHud'"));
    Handle<LocalHud> gone = b;
    Tick();
    EXPECT_FALSE(gone);
    EXPECT_EQ(LocalHud::Instance(), a);
}

TEST_F(SingletonTest, MadeOnANewObjectWhenNoneExists) {
    Music* made = Music::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Music");
    Object::Destroy(&made->gameObject());
    Tick();
    EXPECT_EQ(Music::Instance(), nullptr) << "once destroyed, not made again";
}

TEST_F(SingletonTest, AMissingAssetFallsBackToDefaultsInMemory) {
    LogCapture log;
    NoSuchSettings* settings = NoSuchSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->volume, 7);
    EXPECT_TRUE(log.Contains("[NoSuchSettings::LoadAsset] NoSuchSettings load fail"));
    EXPECT_TRUE(log.Contains("[NoSuchSettings::CreateAsset] NoSuchSettings creation success"));
    // The fallback object is kept: a second call returns the same one rather than building new
    // defaults.
    EXPECT_EQ(NoSuchSettings::Instance(), settings);
    EXPECT_EQ(Unattributed::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Unattributed::LoadAsset] AssetAttribute required"));
}

class Target : public Component {};

TEST_F(SingletonTest, DelayedActionsWaitRealTimeAndDieWithTheirComponent) {
    int calls = 0;
    // Game time stands still for the rest of this test, so a delay counted in scaled time would
    // never end. The runs add up to 0.9 s and then 1.1 s around the 1 s delay.
    Time::SetTimeScale(0);
    RoutineContainer::DelayAction(1.0f, [&] { ++calls; });
    Run(0.9f);
    EXPECT_EQ(calls, 0);
    Run(0.2f);
    EXPECT_EQ(calls, 1) << "real time passes at time scale 0";
    EXPECT_EQ(RoutineContainer::Instance()->gameObject().scene(), &engine->scenes().persistentScene());

    LogCapture log;
    auto* target = GameObject::Create("T")->AddComponent<Target>();
    // A disabled component cannot carry an action: the call returns no handle and warns once.
    // Running 3 s, past the 2 s delay, shows that the action was not queued either.
    target->SetEnabled(false);
    auto handle = RoutineContainer::DelayAction(2.0f, [&] { ++calls; }, target);
    EXPECT_FALSE(handle.has_value());
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
    Run(3.0f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace zr
