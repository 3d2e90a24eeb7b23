// Runs the start-up steps one after another, in the order they were registered. A step ends
// itself with EndStep or reports failure with FailStep; a step whose routine ends without EndStep
// is started again; one that throws fails with the exception's text (its type's name when it has
// none). Step numbers only place the step on the progress bar and must be unique.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/routine/Routine.h"

namespace zr {

class StepsLoader {
public:
    class Step {
    public:
        explicit Step(int number) : _number(number) {}
        virtual ~Step() = default;
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

        int Number() const { return _number; }
        StepsLoader* Loader() const { return _loader; }
        // The simple name of the concrete class ("ConfigWebLoadStep"), for messages.
        std::string Name() const;

        virtual Routine Act() = 0;

        // The step is finished: the loader moves on once the routine has ended.
        void EndStep();
        // Reports failure to the loader's StepFailed listeners; the step stays at the head.
        void FailStep(const std::string& message);
        // Another registered step of class T, for reading what it produced.
        template <class T>
        bool TryGetStep(T*& step) const {
            step = nullptr;
            if (!_loader) return false;
            auto it = _loader->_stepsTypes.find(typeid(T));
            if (it == _loader->_stepsTypes.end()) return false;
            step = static_cast<T*>(it->second);
            return true;
        }

    private:
        friend class StepsLoader;
        const int _number;
        StepsLoader* _loader = nullptr;
    };

    StepsLoader() = default;
    StepsLoader(const StepsLoader&) = delete;
    StepsLoader& operator=(const StepsLoader&) = delete;

    // Registers a step; a second step of the same class or number is logged and dropped.
    void AddStep(std::unique_ptr<Step> step);
    // The largest registered number (0 with no steps).
    int MaxStepNumber() const;
    // The routine that runs the queue until it is empty.
    Routine Start();

    std::size_t RemainingSteps() const { return _steps.size(); }

    Event<Step&> StepStarted;
    Event<Step&, const std::string&> StepFailed;

private:
    std::deque<Step*> _steps;
    std::unordered_map<std::type_index, Step*> _stepsTypes;
    std::map<int, Step*> _stepsNumbers;
    std::vector<std::unique_ptr<Step>> _owned;
};

}  // namespace zr
