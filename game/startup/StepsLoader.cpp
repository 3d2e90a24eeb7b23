#include "game/startup/StepsLoader.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

namespace zr {

std::string StepsLoader::Step::Name() const { return SimpleTypeName(typeid(*this)); }

void StepsLoader::Step::EndStep() {
    if (_loader && !_loader->_steps.empty()) {
        _loader->_steps.pop_front();
        return;
    }
    Log::Error(Format("[Step::EndStep] {0} ({1}) steps.Count == 0", Name(), _number));
}

void StepsLoader::Step::FailStep(const std::string& message) {
    if (_loader && _loader->StepFailed.HasSubscribers()) _loader->StepFailed.Raise(*this, message);
}

void StepsLoader::AddStep(std::unique_ptr<Step> step) {
    if (!step) return;
    std::type_index type = typeid(*step);
    if (_stepsTypes.count(type)) {
        Log::Error("[StepsLoader::AddStep] " + step->Name() + " is double");
        return;
    }
    if (_stepsNumbers.count(step->Number())) {
        Log::Error("[StepsLoader::AddStep] " + step->Name() + " is double number");
        return;
    }
    step->_loader = this;
    Step* raw = step.get();
    _stepsTypes.emplace(type, raw);
    _stepsNumbers.emplace(raw->Number(), raw);
    _steps.push_back(raw);
    _owned.push_back(std::move(step));
}

int StepsLoader::MaxStepNumber() const { return _stepsNumbers.empty() ? 0 : _stepsNumbers.rbegin()->first; }

Routine StepsLoader::Start() {
    while (!_steps.empty()) {
        Step* head = _steps.front();
        StepStarted.Raise(*head);
        auto frame = Time::frameCount();
        // A step that throws has failed, whatever it threw; without this the pipeline would stop
        // silently or take the step again every frame.
        std::string failure;
        try {
            co_await head->Act();
        } catch (const std::exception& e) {
            failure = *e.what() ? e.what() : SimpleTypeName(typeid(e));
        } catch (...) {
            failure = CurrentExceptionTypeName();
        }
        if (!failure.empty()) head->FailStep(failure);
        // A step that is taken again without having waited at all would spin within one frame;
        // give it the next frame instead.
        if (!_steps.empty() && _steps.front() == head && Time::frameCount() == frame) co_await Frame{};
    }
}

}  // namespace zr
