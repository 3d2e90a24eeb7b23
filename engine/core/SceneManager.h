// Scenes by name. LoadScene takes effect at the end of the frame: every object of the active
// scene is destroyed except those marked persistent, the new scene's objects are built by the
// scene source (the resources module reads "Scenes/<name>.json"), and sceneLoaded is raised.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

namespace zr {

class Engine;
class GameObject;

class SceneManager {
public:
    // Builds the objects of the named scene into the (already active) new scene; false when no
    // scene has that name.
    using SceneSource = std::function<bool(const std::string& name)>;

    explicit SceneManager(Engine& engine);

    Scene& activeScene() { return *_active; }
    Scene& persistentScene() { return *_persistent; }

    // Asks for the scene to be loaded at the end of the current frame.
    void LoadScene(const std::string& name);
    // Loads a scene at once (start-up of an app or a test).
    bool LoadSceneNow(const std::string& name);
    bool IsLoadPending() const { return _pending.has_value(); }
    void ProcessPendingLoad();

    // Moves a root object (and its children) out of the active scene so it survives loads.
    void DontDestroyOnLoad(GameObject& object);

    void SetSceneSource(SceneSource source) { _source = std::move(source); }

    // Raised with the new scene's name once the old scene is gone and before the new one is
    // built: the last moment before the new scene's objects wake.
    Event<const std::string&> sceneLoading;
    Event<Scene&> sceneLoaded;

private:
    Engine& _engine;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _persistent;
    std::unique_ptr<Scene> _retired;
    std::optional<std::string> _pending;
    SceneSource _source;
};

// Shorthand for the current engine's scene manager.
void DontDestroyOnLoad(GameObject& object);

}  // namespace zr
