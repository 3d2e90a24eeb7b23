/*
 * Switches scenes by destroying the active scene's roots, making an empty scene active and letting
 * the scene source fill it. LoadScene only records a name, the latest request winning, and
 * ProcessPendingLoad carries it out.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zr {

SceneManager::SceneManager(Engine& engine)
    : _engine(engine),
      _active(std::make_unique<Scene>("Untitled")),
      _persistent(std::make_unique<Scene>("DontDestroyOnLoad")) {}

void SceneManager::LoadScene(const std::string& name) { _pending = name; }

void SceneManager::ProcessPendingLoad() {
    if (!_pending) return;
    std::string name = std::move(*_pending);
    // Cleared before loading, so a LoadScene call made during the load stays pending for the next
    // pass.
    _pending.reset();
    LoadSceneNow(name);
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!_source) {
        Log::Error("[SceneManager::LoadScene] No scene source; cannot load '" + name + "'");
        return false;
    }
    // Tear down the old scene's objects first, as a real scene switch does.
    for (GameObject* root : _active->GetRootGameObjects()) _engine.DestroyImmediate(*root);

    _retired = std::move(_active);  // objects still pointing at it are gone; keep it until next load
    _active = std::make_unique<Scene>(name);
    sceneLoading.Raise(name);
    _engine.BeginBatch();
    bool found = _source(name);
    _engine.EndBatch();
    // By now the old scene is gone, so a failed load leaves the new scene active and sceneLoaded
    // unraised.
    if (!found) {
        Log::Error("[SceneManager::LoadScene] Scene '" + name + "' couldn't be loaded");
        return false;
    }
    sceneLoaded.Raise(*_active);
    return true;
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // Starts from the root, so passing a child moves its whole tree.
    Transform* root = object.transform().root();
    std::vector<Transform*> stack{root};
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()._scene = _persistent.get();
        for (Transform* child : t->children()) stack.push_back(child);
    }
}

void DontDestroyOnLoad(GameObject& object) { Engine::Current().scenes().DontDestroyOnLoad(object); }

}  // namespace zr
