// The scene-object pool: copies by resource path, lifetimes on the wall clock that expire in
// the order handed out, early returns, and the messages of a name it does not know.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/LogCapture.h"
#include "game/weapons/SceneObjectPool.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// The pool entry in these tests is "Arms" with a lifetime of 0, which makes copies endless, and
// two copies asleep from the start. Several tests rely on that two: a third request makes the pool
// grow, and destroying both forces a fresh copy.
class SceneObjectPoolTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The authored scale of 2 differs from the 1 a sleeping copy is reset to, so the scale
        // shows whether a copy has really gone to sleep. The file has to exist before the pool
        // makes its first copies.
        std::ofstream(dir / "Arms.json") << R"({"name": "Arms", "scale": [2, 2, 2]})";
        Resources::SetRoot(dir.path());
        Clock::Set(DateTime::From(2026, 5, 1, 12, 0, 0));
        engine->BeginBatch();
        pool = GameObject::Create("Pool")->AddComponent<SceneObjectPool>();
        pool->PoolableTemplates.push_back({"Arms", 0, 2, {}, {}, {}});
        engine->EndBatch();
    }
    // Returns the live entry, so a test can change its lifetime and later requests follow. The
    // at() call throws if the entry is gone rather than adding an empty one.
    static PoolableTemplate& Entry() { return SceneObjectPool::Pool().at("Arms"); }
    test::TempDir dir;
    SceneObjectPool* pool = nullptr;
};

TEST_F(SceneObjectPoolTest, ANameWithoutAnEntryGetsOneWithNoLifetimeAndNeverExpires) {
    LogCapture log;
    // A missing resource leaves two messages: a warning because the name has no entry, then an
    // error because the loaded object is null. The caller gets null.
    GameObject* copy = SceneObjectPool::GetObjectFromPool("Arms2", {1, 2, 3});
    EXPECT_EQ(copy, nullptr) << "there is no such resource";
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[SceneObjectPool::GetObjectFromPool] Object with name Arms2 not present in dictionary"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[SceneObjectPool::AddItemToSleepingPool] Object with name Arms2 is null"));

    // The file is written after the pool has started, so this copy can only come from a load made
    // on request.
    std::ofstream(dir / "Body.json") << R"({"name": "Body"})";
    GameObject* body = SceneObjectPool::GetObjectFromPool("Body", {1, 2, 3});
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->name(), "Body");
    EXPECT_EQ(body->transform().position(), glm::vec3(1, 2, 3));
    // An entry made on the fly carries no lifetime, so its copy is kept among the endless ones and
    // even a full day on the clock does not retire it.
    EXPECT_EQ(SceneObjectPool::Pool().at("Body").endlessObjects.size(), 1u);
    Clock::Advance(TimeSpan::FromDays(1));
    Tick();
    EXPECT_TRUE(body->activeSelf());
}

TEST_F(SceneObjectPoolTest, TimedCopiesGoBackInTheOrderTheyWereHandedOut) {
    // The quaternion takes w first, so (1, 0, 0, 0) means no rotation. The older copy lives 10
    // seconds and the newer one 1 second.
    GameObject* first = SceneObjectPool::GetObjectFromPool("Arms", {}, glm::quat(1, 0, 0, 0), 10);
    GameObject* second = SceneObjectPool::GetObjectFromPool("Arms", {}, glm::quat(1, 0, 0, 0), 1);
    Clock::Advance(TimeSpan::FromSeconds(2));
    Tick();
    // At 2 seconds the newer copy is overdue, but the one in front still has 8 seconds left and
    // holds the queue. At 11 seconds both are due and a single tick retires them together.
    EXPECT_TRUE(second->activeSelf()) << "it waits behind the older copy";
    Clock::Advance(TimeSpan::FromSeconds(9));
    Tick();
    EXPECT_FALSE(first->activeSelf());
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(Entry().sleepingObjects.size(), 2u);
}

TEST_F(SceneObjectPoolTest, APositiveLifetimeOverridesTheTemplatesAndZeroOrMinusOneKeepsIt) {
    Entry().timeToLive = 5;
    SceneObjectPool::GetObjectFromPool("Arms", {}, glm::quat(1, 0, 0, 0), -1);
    SceneObjectPool::GetObjectFromPool("Arms", {}, glm::quat(1, 0, 0, 0), 0);
    ASSERT_EQ(Entry().activeObjects.size(), 2u);
    // Lifetimes are given in seconds and destroyTime is in milliseconds, hence 5 * 1000. The clock
    // is set by hand and does not move here, so Now() is the same as at the request.
    EXPECT_EQ(Entry().activeObjects[0].destroyTime, SceneObjectPool::Now() + 5000);
    LogCapture log;
    SceneObjectPool::GetObjectFromPool("Arms", {}, glm::quat(1, 0, 0, 0), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Object with name Arms is not enough")) << "the pool grows by one";
    EXPECT_EQ(Entry().activeObjects.back().destroyTime, SceneObjectPool::Now() + 2000);
}

TEST_F(SceneObjectPoolTest, AReturnedCopyIsScaledBackOnlyWhenItFallsAsleep) {
    GameObject* endless = SceneObjectPool::GetObjectFromPool("Arms");
    GameObject* timed = SceneObjectPool::GetObjectFromPool("Arms", {}, glm::quat(1, 0, 0, 0), 10);
    SceneObjectPool::PushBackObject(endless);
    EXPECT_FALSE(endless->activeSelf());
    EXPECT_EQ(endless->transform().localScale(), glm::vec3(1.0f)) << "an endless copy sleeps at once";
    // Pushing back a timed copy only switches it off. The next tick moves it to the sleeping ones
    // and resets its scale, although its 10 seconds have not passed.
    SceneObjectPool::PushBackObject(timed);
    EXPECT_FALSE(timed->activeSelf());
    EXPECT_EQ(timed->transform().localScale(), glm::vec3(2.0f)) << "a timed copy waits in its queue";
    Tick();
    EXPECT_EQ(timed->transform().localScale(), glm::vec3(1.0f));
    EXPECT_EQ(Entry().sleepingObjects.size(), 2u);
}

TEST_F(SceneObjectPoolTest, ASleepingCopyDestroyedByOthersIsNeverHandedOut) {
    // Both entries stay in the sleeping queue after their objects are destroyed, so the pool must
    // notice the dead references itself.
    Object::Destroy(Entry().sleepingObjects.front().pooledObject.Get());
    Object::Destroy(Entry().sleepingObjects.back().pooledObject.Get());
    Tick();
    LogCapture log;
    GameObject* copy = SceneObjectPool::GetObjectFromPool("Arms");
    ASSERT_NE(copy, nullptr) << "a fresh copy stands in";
    EXPECT_TRUE(copy->activeSelf());
    // One error for each dead entry passed over, and only then is a new copy made. The template's
    // lifetime of 0 puts that copy among the endless ones.
    EXPECT_EQ(log.Count(LogLevel::Error, "[SceneObjectPool::GetItemFromSleepingPool] Arms queueItem.pooledObject is null"), 2);
    EXPECT_EQ(Entry().endlessObjects.size(), 1u);
}

}  // namespace
}  // namespace zr
