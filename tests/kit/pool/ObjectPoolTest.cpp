// The kit's pool of shot effects: copies made up front, handed out idle first, one more made
// when all are busy, and back in the pool when their lifetime ends.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "kit/pool/ObjectPool.h"
#include "kit/pool/PoolReturn.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Wakes once per copy: a copy made up front must not wake before it is handed out.
int awakened = 0;
class CountsWaking : public Component {
protected:
    void Awake() override { ++awakened; }
};

class ObjectPoolTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The counter is a global that outlives each fixture, so it starts again from zero for
        // every test.
        awakened = 0;
        ComponentRegistry::Register<PoolReturn>("PoolReturn");
        ComponentRegistry::Register<CountsWaking>("CountsWaking");
        // The template goes through a real file. Both component types are registered by name and
        // the resource root is set before AddTemplate asks for "Spark".
        std::ofstream(dir / "Spark.json")
            << R"({"name": "Spark", "components": [{"type": "CountsWaking"}, {"type": "PoolReturn", "lifeTime": 0.5}]})";
        Resources::SetRoot(dir.path());
        pool = GameObject::Create("Pool")->AddComponent<ObjectPool>();
        pool->AddTemplate("spark", "Spark", 2);
    }
    test::TempDir dir;
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, HandsOutIdleCopiesFirstAndGrowsWhenAllAreBusy) {
    EXPECT_EQ(pool->CopyCount("spark"), 2);
    // Two copies exist by now, yet the count is still 0: making a copy up front must not run its
    // Awake.
    EXPECT_EQ(awakened, 0) << "idle copies sleep";
    GameObject* a = pool->Instantiate("spark", {1, 2, 3}, glm::quat(1, 0, 0, 0));
    GameObject* b = pool->Instantiate("spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().position(), glm::vec3(1, 2, 3));
    // Both copies made up front are busy, so this third request has to grow the pool from 2 to 3.
    GameObject* c = pool->Instantiate("spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    EXPECT_EQ(pool->CopyCount("spark"), 3);
    EXPECT_EQ(pool->BusyCount("spark"), 3);
    pool->Return(*b);
    // With a and c still out, b is the only idle copy, so the very same pointer must come back and
    // no fourth copy is made.
    EXPECT_EQ(pool->Instantiate("spark", {0, 0, 0}, glm::quat(1, 0, 0, 0)), b) << "a returned copy is reused";
    (void)c;
}

TEST_F(ObjectPoolTest, ACopyGoesBackWhenItsLifetimeEnds) {
    GameObject* spark = pool->Instantiate("spark", {0, 0, 0}, glm::quat(1, 0, 0, 0));
    GameObject* other = GameObject::Create("Wall");
    // Moved under another object while busy, as a decal would be. Returning must therefore restore
    // the parent as well as switch the copy off.
    spark->transform().SetParent(&other->transform());
    // The template's lifetime is 0.5 s: at 0.4 s the copy is still out, and at 0.6 s it must be
    // back.
    Run(0.4f);
    EXPECT_TRUE(spark->activeSelf());
    Run(0.2f);
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(spark->transform().parent(), &pool->transform()) << "a decal left on a wall comes home";
}

TEST_F(ObjectPoolTest, AnUnknownNameIsAWarningAndNoObject) {
    LogCapture log;
    // The pool answers an unknown name with null, so callers have to check the result before using
    // it.
    EXPECT_EQ(pool->Instantiate("smoke", {0, 0, 0}, glm::quat(1, 0, 0, 0)), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "No pooled object named 'smoke'"));
}

}  // namespace
}  // namespace zr
