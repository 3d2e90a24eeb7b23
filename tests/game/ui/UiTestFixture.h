// A menu for window tests: a resource root holding the game's window prefabs and texts plus two
// plain test windows, and a window manager built from a template list.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "game/localization/LocalizationTypes.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/UiTypes.h"
#include "game/ui/WindowManager.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestEngine.h"

namespace zr::test {

// Records what the manager did to it.
class RecordingWindow : public BaseWindow {
public:
    int created = 0, shown = 0, hidden = 0;
    void OnShow(const std::any&) override { ++shown; }
    void OnHide() override { ++hidden; }
    void Deserialize(const FieldReader& in) { ReadBaseWindow(in); }

protected:
    void OnCreate() override { ++created; }
};
class WindowA : public RecordingWindow {};
class WindowB : public RecordingWindow {};

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterUiTypes();
        RegisterLocalizationTypes();
        ComponentRegistry::Register<WindowA>("TestWindowA");
        ComponentRegistry::Register<WindowB>("TestWindowB");
        namespace fs = std::filesystem;
        const fs::path assets = ZR_TEST_ASSETS_DIR;
        fs::copy(assets / "GUI", root / "GUI", fs::copy_options::recursive);
        fs::copy(assets / "Localization", root / "Localization", fs::copy_options::recursive);
        fs::copy(assets / "LocalizationSettings.json", root / "LocalizationSettings.json");
        WritePlainWindow("Windows/A", "TestWindowA");
        WritePlainWindow("Windows/B", "TestWindowB");
        Resources::SetRoot(root.path());
        Resources::ClearCache();
        keys = std::make_shared<ScriptedInput>();
        Input::AddDriver(keys);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Resources::ClearCache();
    }

    // A manager with these templates, built as a scene load would.
    WindowManager& MakeManager(const std::vector<std::string>& templates) {
        // Prefabs are cached by path, so each manager gets its own file.
        const std::string path = "Menu" + std::to_string(++_menus);
        WriteMenu(path, templates);
        GameObject* menu = Resources::Instantiate(path);
        return *menu->GetComponent<WindowManager>();
    }

    void PressBack() {
        keys->TapKey(KeyCode::Escape);
        Tick(2);
    }

    static bool ContentShown(const BaseWindow* window) {
        return window->windowContent && window->windowContent->activeSelf();
    }

    // Writes a prefab (or scene) under the test's resource root.
    void WriteFile(const std::string& path, const std::string& text) {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / (path + ".json")) << text;
    }

    TempDir root;
    std::shared_ptr<ScriptedInput> keys;

private:
    int _menus = 0;
    void WritePlainWindow(const std::string& path, const std::string& type) {
        WriteFile(path, R"({"name": ")" + type + R"(", "components": [{"type": ")" + type +
                            R"(", "windowContent": "Content"}], "children": [{"name": "Content"}]})");
    }
    void WriteMenu(const std::string& path, const std::vector<std::string>& templates) {
        std::string list;
        for (const auto& t : templates) list += (list.empty() ? "\"" : ", \"") + t + "\"";
        WriteFile(path, R"({"name": "Menu", "components": [{"type": "WindowManager", "windowTemplates": [)" +
                            list + R"(]}]})");
    }
};

}  // namespace zr::test
