// Makes a player's character ready when it enters a match: runs its loaders (the character's
// model, say) one after another, each only once the one before has called back.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class PlayerLoaderComponent;

class PlayerLoader : public Component {
public:
    void StartLoad();
    // The loaders in order, for players built in code (before the loader starts).
    void SetLoaders(std::vector<PlayerLoaderComponent*> loaders);
    bool isLoaded() const { return _loaded; }

    // Fields: "_serialLoaders" (paths of the loaders, in order); without it every loader on the
    // player's root, in order.
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;

private:
    Routine LoadInTurn();

    std::vector<Handle<PlayerLoaderComponent>> _serialLoaders;
    bool _loaded = false;
};

}  // namespace zr
