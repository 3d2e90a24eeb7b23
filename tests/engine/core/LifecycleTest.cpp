#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

std::vector<std::string> calls;

class Recorder : public Component {
public:
    std::string id = "r";
    bool destroySelfInUpdate = false;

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
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update", "r.LateUpdate"}));
    calls.clear();
    Object::Destroy(object);
    EXPECT_TRUE(calls.empty()) << "destruction waits for the end of the frame";
    Tick();
    EXPECT_EQ(calls, (std::vector<std::string>{"r.OnDisable", "r.OnDestroy"}));
}

}  // namespace
}  // namespace zr
