/*
 * Exercises the step queue by itself, with small steps that end at once, hang, throw or read each
 * other's results. Each test adds steps to the loader, starts its routine on a host component and,
 * where a step waits, ticks the engine to move it on. A step leaves the queue only through
 * EndStep; until then the loader starts it again. The loader keeps finished steps alive, so the
 * tests hold raw pointers to them and inspect them afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/LogCapture.h"
#include "game/startup/StepsLoader.h"
#include "tests/support/TestEngine.h"

namespace zr {
namespace {

// Shared by every Quick step, since a step has no link to the test that created it. SetUp clears
// it.
std::vector<std::string> ran;

// The tag has no use inside the class. It only makes separate types, since the loader accepts one
// step per class, yet Name gives plain Quick for all of them.
template <int Tag>
class Quick : public StepsLoader::Step {
public:
    using Step::Step;
    Routine Act() override {
        ran.push_back(Name() + ":" + std::to_string(Number()));
        EndStep();
        co_return;
    }
};
using A = Quick<1>;
using B = Quick<2>;
using C = Quick<3>;

// Holds the pipeline for a number of runs without ending, as the version check does.
class Holding : public StepsLoader::Step {
public:
    using Step::Step;
    // Survives between runs because the loader starts the same object again and does not build a
    // new one.
    int runs = 0;
    Routine Act() override {
        ++runs;
        // Makes each run last a frame; the first two then return without EndStep, and the third
        // ends the step.
        co_await Frame{};
        if (runs == 3) EndStep();
    }
};

class Producer : public StepsLoader::Step {
public:
    using Step::Step;
    std::string result = "payload";
    Routine Act() override {
        EndStep();
        co_return;
    }
};

class Consumer : public StepsLoader::Step {
public:
    using Step::Step;
    std::string seen;
    Routine Act() override {
        Producer* producer = nullptr;
        // The type of the pointer selects the step. The producer has already ended by now and must
        // still be found.
        if (TryGetStep(producer)) seen = producer->result;
        EndStep();
        co_return;
    }
};

// Has no base class, so the loader cannot get a text from it and must fall back on the type name.
struct NotAnException {};

// Throws whatever it is given the first time it runs.
template <int Tag>
class Throwing : public StepsLoader::Step {
public:
    Throwing(int number, std::function<void()> thrower) : Step(number), _throw(std::move(thrower)) {}
    Routine Act() override {
        // Throws only after a wait, so the exception comes up when the routine is resumed in a
        // later frame and not inside the call that started it.
        co_await Frame{};
        _throw();
    }

private:
    std::function<void()> _throw;
};

// Does nothing itself; a routine needs a component to run on.
class Host : public Component {};

class StepsLoaderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ran.clear();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
    Host* host = nullptr;
    StepsLoader loader;
};

TEST_F(StepsLoaderTest, RejectsASecondStepOfTheSameClassOrNumber) {
    LogCapture log;
    // The first step is kept. The second is refused for its class and the third for its number,
    // although its class is new.
    loader.AddStep(std::make_unique<A>(10));
    loader.AddStep(std::make_unique<A>(20));
    loader.AddStep(std::make_unique<B>(10));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[StepsLoader::AddStep] Quick is double"));
    EXPECT_EQ(log.Count(LogLevel::Error, " is double number"), 1);
    EXPECT_EQ(loader.RemainingSteps(), 1u);
    // The refused step with number 20 must not raise the maximum.
    EXPECT_EQ(loader.MaxStepNumber(), 10);
}

TEST_F(StepsLoaderTest, RunsInRegistrationOrderWhateverTheNumbers) {
    loader.AddStep(std::make_unique<A>(50));
    loader.AddStep(std::make_unique<B>(10));
    loader.AddStep(std::make_unique<C>(30));
    // The highest number belongs to the first step here, so the maximum cannot be taken from the
    // last one added.
    EXPECT_EQ(loader.MaxStepNumber(), 50);
    auto handle = host->StartRoutine(loader.Start());
    // No tick is needed: a routine runs at once up to its first wait, and these steps have none.
    EXPECT_EQ(ran, (std::vector<std::string>{"Quick:50", "Quick:10", "Quick:30"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(StepsLoaderTest, AStepEndingWithoutEndStepIsStartedAgain) {
    auto holding = std::make_unique<Holding>(50);
    Holding* raw = holding.get();
    loader.AddStep(std::move(holding));
    loader.AddStep(std::make_unique<A>(60));
    std::vector<int> started;
    loader.StepStarted.Subscribe([&](StepsLoader::Step& s) { started.push_back(s.Number()); });
    host->StartRoutine(loader.Start());
    Tick(5);
    EXPECT_EQ(raw->runs, 3);
    // StepStarted fires for every run and not once per step, so the held step appears three times
    // before the 60.
    EXPECT_EQ(started, (std::vector<int>{50, 50, 50, 60}));
    EXPECT_EQ(ran, (std::vector<std::string>{"Quick:60"}));
}

TEST_F(StepsLoaderTest, AStepReadsWhatAnEarlierStepProduced) {
    loader.AddStep(std::make_unique<Producer>(30));
    auto consumer = std::make_unique<Consumer>(40);
    Consumer* raw = consumer.get();
    loader.AddStep(std::move(consumer));
    host->StartRoutine(loader.Start());
    EXPECT_EQ(raw->seen, "payload");
}

TEST_F(StepsLoaderTest, EveryExceptionAStepThrowsFailsItWithItsTextOrItsType) {
    loader.AddStep(std::make_unique<Throwing<1>>(10, [] { throw std::runtime_error("no disk"); }));
    // An empty text would make a useless log line, so the type name stands in for it.
    loader.AddStep(std::make_unique<Throwing<2>>(20, [] { throw std::runtime_error(""); }));
    loader.AddStep(std::make_unique<Throwing<3>>(30, [] { throw NotAnException{}; }));
    // Even a thrown int must be caught and named.
    loader.AddStep(std::make_unique<Throwing<4>>(40, [] { throw 7; }));
    std::vector<std::string> failures;
    loader.StepFailed.Subscribe([&](StepsLoader::Step& step, const std::string& message) {
        failures.push_back(std::to_string(step.Number()) + ": " + message);
        step.EndStep();  // as if the application had ended; go on to the next
    });
    auto handle = host->StartRoutine(loader.Start());
    // Each of the four steps waits one frame before it throws, so ten frames are more than enough.
    Tick(10);
    EXPECT_EQ(failures, (std::vector<std::string>{"10: no disk", "20: runtime_error", "30: NotAnException",
                                                  "40: int"}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(StepsLoaderTest, EndStepOnAnEmptyQueueIsLogged) {
    LogCapture log;
    auto step = std::make_unique<A>(10);
    A* raw = step.get();
    loader.AddStep(std::move(step));
    host->StartRoutine(loader.Start());
    // The step has already ended itself and emptied the queue. A second call has nothing to remove
    // and must log that without failing.
    raw->EndStep();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Step::EndStep] Quick (10) steps.Count == 0"));
}

}  // namespace
}  // namespace zr
