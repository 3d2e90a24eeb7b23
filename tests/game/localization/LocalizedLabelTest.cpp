/*
 * Checks that interface components show the text of their key and keep up with the language. The
 * views are created from a prefab or added to an object, take their first text when the first tick
 * starts them, and after that refresh from the language's Changed event without waiting for
 * another tick. A destroyed view must drop its subscription, and a dropdown must change its labels
 * without disturbing the choice.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Prefab.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "game/localization/LocalizationController.h"
#include "game/localization/LocalizationTypes.h"
#include "game/localization/view/LocalizedDropdown.h"
#include "game/localization/view/LocalizedRichText.h"
#include "game/localization/view/LocalizedText.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

using LC = LocalizationController;

class LocalizedLabelTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The prefab below names its components by strings, so the types are registered before one
        // is instantiated.
        RegisterLocalizationTypes();
        ASSERT_TRUE(LC::Update(",English,Russian\nui.buy.button,Buy,Купить\nui.free.button,Free,Бесплатно"));
    }

    // A prefab with a label and a view of `type` bound to `key`.
    GameObject* MakeView(const char* type, const char* key) {
        // The type and key are spliced into the JSON text unescaped, so they must not contain
        // quotes or backslashes. The label is listed ahead of the view that writes to it.
        auto root = std::make_shared<nlohmann::json>(
            nlohmann::json::parse(R"({
            "name": "Button",
            "components": [{"type": "Label", "text": "placeholder"}, {"type": ")" +
                                  std::string(type) + R"(", "_key": ")" + key + R"("}]})"));
        return Prefab("Test/Button", root).Instantiate();
    }
};

TEST_F(LocalizedLabelTest, ShowsTheKeysTextFromStartAndFollowsTheLanguage) {
    GameObject* plain = MakeView("LocalizedText", "ui.buy.button");
    GameObject* rich = MakeView("LocalizedRichText", "ui.free.button");
    // Before the first tick the label still shows the prefab's own text.
    EXPECT_EQ(plain->GetComponent<Label>()->text(), "placeholder");
    Tick();
    EXPECT_EQ(plain->GetComponent<Label>()->text(), "Buy");
    EXPECT_EQ(rich->GetComponent<Label>()->text(), "Free");

    LC::Language().SetValue("Russian");
    EXPECT_EQ(plain->GetComponent<Label>()->text(), "Купить");
    EXPECT_EQ(rich->GetComponent<Label>()->text(), "Бесплатно");

    // A new key takes effect at once and in the current language, hence the Russian text with no
    // tick between.
    plain->GetComponent<LocalizedText>()->SetKey("ui.free.button");
    EXPECT_EQ(plain->GetComponent<Label>()->text(), "Бесплатно");
}

TEST_F(LocalizedLabelTest, ADestroyedViewStopsFollowing) {
    GameObject* view = MakeView("LocalizedText", "ui.buy.button");
    Tick();
    EXPECT_EQ(LC::Language().Changed.SubscriberCount(), 1u);
    Object::Destroy(view);
    // The count is read after a tick, which lets the destruction run its course.
    Tick();
    EXPECT_EQ(LC::Language().Changed.SubscriberCount(), 0u);
    LC::Language().SetValue("Russian");  // nothing left to refresh
}

TEST_F(LocalizedLabelTest, ADropdownRelabelsItsOptionsAndKeepsTheChoice) {
    GameObject* object = GameObject::Create("Language");
    auto* dropdown = object->AddComponent<Dropdown>();
    dropdown->SetOptions({{"a", "flag_a"}, {"b", "flag_b"}});
    // The choice is made before the listener is attached, so the counter sees just the changes
    // that relabelling would cause.
    dropdown->SetValue(1);
    int changes = 0;
    dropdown->onValueChanged.Subscribe([&](int) { ++changes; });
    // Keys match options by position: the first key labels option 0 and the second option 1.
    object->AddComponent<LocalizedDropdown>()->SetKeys({"ui.buy.button", "ui.free.button"});
    Tick();
    ASSERT_EQ(dropdown->options().size(), 2u);
    EXPECT_EQ(dropdown->options()[0].text, "Buy");
    EXPECT_EQ(dropdown->options()[1].text, "Free");

    LC::Language().SetValue("Russian");
    EXPECT_EQ(dropdown->options()[1].text, "Бесплатно");
    // Relabelling replaces the text alone. The image, the selected index and the silence of
    // onValueChanged must survive it, or switching the language would look like a new choice by
    // the player.
    EXPECT_EQ(dropdown->options()[1].image, "flag_b");
    EXPECT_EQ(dropdown->value(), 1);
    EXPECT_EQ(changes, 0);
}

}  // namespace
}  // namespace zr
