// The start-up scene's controller: registers the start-up steps, runs them with the progress bar
// following, and loads the main menu once the last step is done and the bar has come to rest.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/startup/StartupBar.h"
#include "game/startup/StartupView.h"
#include "game/startup/StepsLoader.h"

namespace zr {

class FieldReader;

class StartupController : public Component {
public:
    static constexpr const char* kNextScene = "MainMenu";

    void OnStepStarted(StepsLoader::Step& step);
    static void OnStepFailed(StepsLoader::Step& step, const std::string& message);

    // The twelve steps in their order, with their numbers.
    static void RegisterSteps(StepsLoader& loader);
    // Replaces the steps a controller registers (tests run the pipeline with steps of their own).
    using StepsRegistrar = std::function<void(StepsLoader&)>;
    static void SetStepsRegistrar(StepsRegistrar registrar);

    StepsLoader* loader() const { return _loader.get(); }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Run();

    Handle<StartupView> _view;
    Handle<StartupBar> _bar;
    std::unique_ptr<StepsLoader> _loader;
};

}  // namespace zr
