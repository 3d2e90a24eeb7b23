// Lives in the start-up scene and ties the banner to the scene in view: it is wanted in the main
// menu only. The scene-loaded subscription outlives this component (one per process).
#pragma once

#include "engine/core/Component.h"

namespace zr {

class Scene;

class ShowBannerAssistant : public Component {
public:
    static constexpr const char* FirstSceneName = "First";
    static constexpr const char* MainMenuSceneName = "MainMenu";

    // "First" changes nothing, "MainMenu" shows the banner, any other scene hides it.
    static void BannerDisplayControl(Scene& scene);

protected:
    void Start() override;
};

}  // namespace zr
