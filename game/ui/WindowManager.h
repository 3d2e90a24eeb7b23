// The menu's windows on one stack. At scene load the manager creates every window template of
// the scene once (inactive) and registers it by its exact type; windows are then shown by type
// with optional data. Only the top window's content is visible, except under the overlay kinds
// (the confirmation and rate windows), which leave the window below visible. The back key hides
// the top window when it allows it. Every show and hide is announced.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/WindowShowSettings.h"

namespace zr {

class AudioSource;
class FieldReader;

class WindowManager : public Component {
public:
    // The scene's manager, or null.
    static WindowManager* Instance();

    // Raised with the window that became visible (shown, or uncovered by a hide).
    Event<BaseWindow&> OnSomeWindowVisible;
    // Raised with the window that was hidden.
    Event<BaseWindow&> OnSomeWindowHide;

    // Shows the window of `windowType` with `settings` (settingsDefault when null). Null, with a
    // log line, when the type is not registered or the window is already shown.
    BaseWindow* ShowWindow(const std::type_info& windowType, const WindowShowSettings* settings = nullptr);
    template <class T>
    T* ShowWindow(const WindowShowSettings* settings = nullptr) {
        return dynamic_cast<T*>(ShowWindow(typeid(T), settings));
    }
    template <class T>
    T* ShowWindow(const WindowShowSettings& settings) {
        return ShowWindow<T>(&settings);
    }

    // Hiding a window that is not shown does nothing.
    void HideWindow(BaseWindow* window);
    void HideWindow(const std::type_info& windowType);
    template <class T>
    void HideWindow() {
        HideWindow(typeid(T));
    }

    // The registered window of that type, or null.
    BaseWindow* GetWindowByType(const std::type_info& windowType) const;
    template <class T>
    T* GetWindowByType() const {
        return dynamic_cast<T*>(GetWindowByType(typeid(T)));
    }

    // The top of the stack, or null when nothing is shown.
    BaseWindow* TopWindow() const;
    bool IsHaveTopWindow() const { return TopWindow() != nullptr; }
    int shownWindowsCount() const { return _shownWindowsCount; }

    // The advertising facade says here whether a rewarded video is playing; the back key waits
    // while it is.
    static void SetRewardAdvertShowingQuery(std::function<bool()> query);

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void CreateWindows();
    void CreateWindow(const std::string& templatePath, Transform& container);
    BaseWindow* FindByTypeName(std::string_view typeName) const;
    void HandleBackKey();
    void PlayClick();

    Handle<GameObject> _container;
    std::vector<std::string> windowTemplates;  // prefab paths
    std::unordered_map<std::type_index, Handle<BaseWindow>> _typeToWindow;
    std::vector<Handle<BaseWindow>> _shownWindows;  // bottom first
    int _shownWindowsCount = 0;
    Handle<AudioSource> _clickSound;
    Subscription _saveFailed;
};

}  // namespace zr
