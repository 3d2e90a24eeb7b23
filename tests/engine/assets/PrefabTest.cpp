/*
 * Loads prefabs and plain data from the fixture folder and checks what arrives: references between
 * objects, nested prefabs, fields of the wrong type and files that cannot be used. Wired notes
 * during Awake what its reference held, which shows whether binding came first. Tuning reads a
 * plain struct whose defaults show which fields were left alone. The fixture registers Wired and
 * sets the resource root before a test loads anything.
 */
#include <gtest/gtest.h>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/LogCapture.h"
#include "engine/ui/Label.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

class Wired : public Component {
public:
    Handle<Label> _label;
    Handle<GameObject> _self;
    std::string textSeenInAwake;
    void Deserialize(const FieldReader& in) {
        in.Ref("_label", _label);
        in.Ref("_self", _self);
    }

protected:
    // A reference still empty at this point leaves a marker text instead of being followed, so
    // binding too late shows as a failed comparison and not a crash.
    void Awake() override { textSeenInAwake = _label ? _label->text() : "<unbound>"; }
};

// No component and no base class: a Deserialize method is all it brings for Resources::Load.
struct Tuning {
    float speed = 2.5f;
    int count = 1;
    std::vector<std::string> tags;
    float ratio = 0.5f;
    void Deserialize(const FieldReader& in) {
        in.Read("speed", speed);
        in.Read("count", count);
        in.Read("tags", tags);
        // The nested reader knows where it sits, so an error in it is logged as 'nested.ratio',
        // not just 'ratio'.
        if (auto nested = in.Object("nested")) nested->Read("ratio", ratio);
    }
};

class ResourcesTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ComponentRegistry::Register<Wired>("Wired");
        Resources::SetRoot(std::string(ZR_TEST_FIXTURES_DIR) + "/assets");
    }
};

TEST_F(ResourcesTest, PrefabReferencesAreBoundBeforeAwake) {
    GameObject* panel = Resources::Instantiate("Prefabs/Panel");
    ASSERT_NE(panel, nullptr);
    auto* wired = panel->GetComponent<Wired>();
    ASSERT_NE(wired, nullptr);
    EXPECT_EQ(wired->textSeenInAwake, "Hello");
    // The handle leads back to the new instance's own root.
    EXPECT_EQ(wired->_self.Get(), panel);
    Transform* inner = panel->transform().Find("Inner");
    ASSERT_NE(inner, nullptr) << "a nested prefab takes the name its node gives";
    EXPECT_EQ(inner->gameObject().GetComponent<Label>()->text(), "leaf");
    EXPECT_EQ(inner->localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(ResourcesTest, WrongFieldTypeIsReportedWithFileAndFieldAndKeepsTheDefault) {
    LogCapture log;
    auto tuning = Resources::Load<Tuning>("Data/Tuning");
    ASSERT_TRUE(tuning);
    EXPECT_EQ(tuning->speed, 2.5f);
    // One bad field does not stop the rest: speed keeps its 2.5 while count and tags still come
    // from the file.
    EXPECT_EQ(tuning->count, 7);
    EXPECT_EQ(tuning->tags, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tuning->ratio, 0.5f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/Tuning.json: field 'speed'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/Tuning.json: field 'nested.ratio'"));
    EXPECT_EQ(Resources::Load<Tuning>("Data/Tuning"), tuning) << "loaded once, then shared";
}

TEST_F(ResourcesTest, MissingAndBrokenResourcesGiveNullWithAMessage) {
    LogCapture log;
    EXPECT_FALSE(Resources::Load<Tuning>("Data/Missing"));
    EXPECT_FALSE(Resources::Load<Tuning>("Data/Broken"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Data/Broken.json: [json.exception.parse_error"));
    EXPECT_EQ(Resources::Instantiate("Prefabs/Nope"), nullptr);
    EXPECT_FALSE(Resources::LoadText("../../etc/passwd", "")) << "paths stay inside the resource root";
}

}  // namespace
}  // namespace zr
