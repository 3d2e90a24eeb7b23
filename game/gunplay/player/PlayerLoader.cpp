/*
 * Runs the loaders as a coroutine, one step at a time. Start fills the list from the object's own
 * components when it is empty, then StartLoad launches LoadInTurn, which sets _loaded after the
 * last step.
 */
#include "game/gunplay/player/PlayerLoader.h"

#include <memory>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "kit/controller/PlayerLoaderComponent.h"

namespace zr {

void PlayerLoader::Deserialize(const FieldReader& in) {
    _serialLoaders.reserve(3);
    in.RefArray("_serialLoaders", _serialLoaders);
}

void PlayerLoader::SetLoaders(std::vector<PlayerLoaderComponent*> loaders) {
    _serialLoaders.clear();
    for (PlayerLoaderComponent* loader : loaders) _serialLoaders.emplace_back(loader);
}

void PlayerLoader::Start() {
    if (_serialLoaders.empty())
        for (PlayerLoaderComponent* loader : gameObject().GetComponents<PlayerLoaderComponent>())
            _serialLoaders.emplace_back(loader);
    StartLoad();
}

void PlayerLoader::StartLoad() { StartRoutine(LoadInTurn()); }

Routine PlayerLoader::LoadInTurn() {
    for (auto& loader : _serialLoaders) {
        PlayerLoaderComponent* step = loader.Get();
        // A loader whose handle is empty is skipped, not waited for.
        if (!step) continue;
        // The loader may call back after this routine is gone: the flag is shared.
        auto done = std::make_shared<bool>(false);
        step->Load([done] { *done = true; });
        // A loader that never calls back holds the chain here, and those after it do not start.
        Until finished{[done] { return *done; }};
        co_await std::move(finished);
    }
    _loaded = true;
}

}  // namespace zr
