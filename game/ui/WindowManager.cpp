/*
 * Creates the windows up front, then shows and hides them by moving handles on and off a stack.
 * Awake publishes the manager and fills the type map; Start, in the menu scene, opens the menu
 * window and begins listening for failed saves. ShowWindow and HideWindow keep the stack, the
 * count and each window's isShown flag in step, so windows should be opened and closed through
 * them. Update feeds the back key into the same hiding path.
 */
#include "game/ui/WindowManager.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticState.h"
#include "engine/core/TypeName.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "game/config/RateUsData.h"
#include "game/storage/DataStorage.h"
#include "game/ui/SaveFailedWindow.h"

namespace zr {
namespace {

constexpr std::string_view kMenuScene = "MainMenu";
constexpr std::string_view kMenuWindow = "MainMenu";

struct ManagerState {
    Handle<WindowManager> instance;
    std::function<bool()> rewardAdvertShowing;
};

// The registered callback replaces the whole state, so a static reset drops the advert query along
// with the instance.
ManagerState& State() {
    static ManagerState* state = [] {
        auto* s = new ManagerState();
        StaticState::Register([] { State() = ManagerState{}; });
        return s;
    }();
    return *state;
}

}  // namespace

WindowManager* WindowManager::Instance() {
    return State().instance.Get();
}

void WindowManager::SetRewardAdvertShowingQuery(std::function<bool()> query) {
    State().rewardAdvertShowing = std::move(query);
}

void WindowManager::Awake() {
    // Published before the windows are created, so code run by their Create can already reach the
    // manager through Instance.
    State().instance = this;
    CreateWindows();
}

void WindowManager::Start() {
    // Shown once every object of the scene has woken, so the menu finds what it uses.
    Scene* scene = gameObject().scene();
    // Other scenes leave here, before the subscription below, so a save failing there opens no
    // notice from this manager.
    if (!scene || scene->name() != kMenuScene) return;
    // Looked up by name, so this code needs no include of the menu's class; typeid of the object
    // then gives the exact type used as the map key.
    if (BaseWindow* menu = FindByTypeName(kMenuWindow))
        ShowWindow(typeid(*menu));
    else
        Log::Error("This window type is not registered: " + std::string(kMenuWindow));
    RateUsData::TryShowWindow();
    // A save that failed in the match or at start-up is told here; later ones as they fail.
    SaveFailedWindow::TellIfNeeded();
    _saveFailed =
        DataStorage::Instance().SaveFailed().Scoped([](SaveProblem) { SaveFailedWindow::TellIfNeeded(); });
}

void WindowManager::OnDestroy() {
    // Clears the instance only if it is still this one; another manager may have woken and taken
    // its place before this one is destroyed.
    if (State().instance.Get() == this) State().instance.Reset();
}

void WindowManager::Update() {
    HandleBackKey();
}

void WindowManager::CreateWindows() {
    Transform& container = _container ? _container->transform() : transform();
    for (const std::string& path : windowTemplates) CreateWindow(path, container);
}

void WindowManager::CreateWindow(const std::string& templatePath, Transform& container) {
    GameObject* object = Resources::Instantiate(templatePath, &container);
    if (!object) return;
    BaseWindow* window = object->GetComponent<BaseWindow>();
    if (!window) {
        Log::Error("[WindowManager::CreateWindow] No window in the template " + templatePath);
        Object::Destroy(object);
        return;
    }
    // Drops any offset, turn or scale saved in the template. With stretched anchors, a zero size
    // delta makes the window fill its container exactly.
    object->transform().SetLocalPosition(glm::vec3(0.0f));
    object->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    object->transform().SetLocalScale(glm::vec3(1.0f));
    if (auto* rect = object->GetComponent<RectTransform>()) {
        rect->SetAnchoredPosition(glm::vec2(0.0f));
        rect->SetSizeDelta(glm::vec2(0.0f));
    }
    object->SetLayer(container.gameObject().layer());
    window->Create();
    object->SetActive(false);

    // typeid on the dereferenced pointer gives the derived type, so a lookup by a base class does
    // not find the window. When two templates hold the same type, the first stays and the later
    // object is destroyed.
    const std::type_index type = typeid(*window);
    if (_typeToWindow.contains(type)) {
        Log::Error("This window type is already registered: " + SimpleTypeName(typeid(*window)));
        Object::Destroy(object);
        return;
    }
    _typeToWindow.emplace(type, window);
}

BaseWindow* WindowManager::GetWindowByType(const std::type_info& windowType) const {
    auto it = _typeToWindow.find(std::type_index(windowType));
    if (it == _typeToWindow.end()) {
        Log::Error("This window type is not registered: " + SimpleTypeName(windowType));
        return nullptr;
    }
    // Null without a log line if the window was registered but its object has since been
    // destroyed.
    return it->second.Get();
}

BaseWindow* WindowManager::FindByTypeName(std::string_view typeName) const {
    for (const auto& [type, window] : _typeToWindow)
        if (window && window->TypeName() == typeName) return window.Get();
    return nullptr;
}

BaseWindow* WindowManager::TopWindow() const {
    // Walks down from the top and skips handles whose window is gone.
    for (auto it = _shownWindows.rbegin(); it != _shownWindows.rend(); ++it)
        if (*it) return it->Get();
    return nullptr;
}

BaseWindow* WindowManager::ShowWindow(const std::type_info& windowType, const WindowShowSettings* settings) {
    BaseWindow* window = GetWindowByType(windowType);
    const std::string where = "  at WindowManager::ShowWindow";
    if (!window) {
        Log::Error(Format("This window is null: {0}\n{1}", SimpleTypeName(windowType), where));
        return nullptr;
    }
    if (window->isShown) {
        Log::Error(Format("This window is already shown: {0}\n{1}", SimpleTypeName(windowType), where));
        return nullptr;
    }
    if (!settings) settings = &WindowShowSettings::settingsDefault();
    // The top is read before the new window is pushed; afterwards TopWindow would return the new
    // window itself.
    if (BaseWindow* top = TopWindow(); top && !window->IsOverlayWindow()) top->SetIsVisible(false);

    _shownWindows.emplace_back(window);
    ++_shownWindowsCount;
    // Set before activation and OnShow, so a nested request for the same window is refused.
    // Listeners of OnSomeWindowVisible run before OnShow has received the data.
    window->isShown = true;
    window->gameObject().SetActive(true);
    OnSomeWindowVisible.Raise(*window);
    window->OnShow(settings->windowData);
    window->SetIsVisible(true);
    PlayClick();
    return window;
}

void WindowManager::HideWindow(BaseWindow* window) {
    if (!window || !window->isShown) return;
    // Searched rather than popped, because the window may lie below the top: with A, B, C shown,
    // hiding B leaves A, C.
    auto it = std::find_if(_shownWindows.begin(), _shownWindows.end(),
                           [window](const Handle<BaseWindow>& shown) { return shown == window; });
    if (it == _shownWindows.end()) return;
    _shownWindows.erase(it);
    --_shownWindowsCount;
    // The window is already off the stack while isShown is still true, so a nested hide from
    // OnHide ends at the failed search above.
    window->OnHide();
    window->gameObject().SetActive(false);
    window->isShown = false;
    // Read after the erase, so it is the window now uncovered. With A, B shown, hiding B makes A
    // visible, then announces B hidden and A visible, in that order.
    BaseWindow* top = TopWindow();
    if (top) top->SetIsVisible(true);
    OnSomeWindowHide.Raise(*window);
    if (top) OnSomeWindowVisible.Raise(*top);
    PlayClick();
}

void WindowManager::HideWindow(const std::type_info& windowType) {
    // An unregistered type is logged by the lookup, and the resulting null is ignored by the other
    // overload.
    HideWindow(GetWindowByType(windowType));
}

void WindowManager::HandleBackKey() {
    if (!Input::GetKeyDown(KeyCode::Escape)) return;
    if (State().rewardAdvertShowing && State().rewardAdvertShowing()) return;
    BaseWindow* top = TopWindow();
    // A top window that refuses to hide uses up the key press; windows below it are not tried.
    if (top && top->IsCanHideWindow) top->Hide();
}

void WindowManager::PlayClick() {
    if (_clickSound) _clickSound->Play();
}

void WindowManager::Deserialize(const FieldReader& in) {
    in.Ref("_container", _container);
    in.Read("windowTemplates", windowTemplates);
    in.Ref("_clickSound", _clickSound);
}

}  // namespace zr
