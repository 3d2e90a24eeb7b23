// A canvas of 800 × 600 pixels with a scripted pointer, and helpers to build elements on it.
#pragma once

#include <memory>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Canvas::SetScreenSize({800, 600});
        script = std::make_shared<ScriptedInput>();
        Input::AddDriver(script);
        root = GameObject::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        root->AddComponent<RectTransform>();
    }

    // An element of `size` whose centre is `offset` from its parent's centre.
    RectTransform* Element(const std::string& name, GameObject* parent, glm::vec2 offset, glm::vec2 size) {
        GameObject* object = GameObject::Create(name, &parent->transform());
        auto* rt = object->AddComponent<RectTransform>();
        rt->SetAnchoredPosition(offset);
        rt->SetSizeDelta(size);
        return rt;
    }

    Button* MakeButton(const std::string& name, GameObject* parent, glm::vec2 offset, glm::vec2 size, int* clicks) {
        GameObject& object = Element(name, parent, offset, size)->gameObject();
        object.AddComponent<Image>();
        auto* button = object.AddComponent<Button>();
        button->onClick.Subscribe([clicks] { ++*clicks; });
        return button;
    }

    // A finger down and up again at `at`, over two frames.
    void Tap(glm::vec2 at) {
        script->BeginTouch(0, at).NextFrame().EndTouch(0);
        Tick(2);
    }

    std::shared_ptr<ScriptedInput> script;
    GameObject* root = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace zr::test
