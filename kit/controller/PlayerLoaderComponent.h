// One of the steps that make a player's character ready when it enters a match (its arms or
// body, say). The player's loader runs them one after another: each calls `onEnd` once done.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace zr {

class PlayerLoaderComponent : public Component {
public:
    virtual void Load(std::function<void()> onEnd) = 0;
};

}  // namespace zr
