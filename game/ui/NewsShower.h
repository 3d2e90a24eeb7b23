// Placed in the main menu: opens the news window once per run, as soon as the news are ready,
// while the menu is up.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class NewsShower : public Component {
protected:
    void Start() override;
    void OnDestroy() override;
};

}  // namespace zr
