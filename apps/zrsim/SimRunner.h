// Runs the game headless at a fixed step: start-up from the scene "First" to the main menu.
// Frames run as fast as the machine allows, and keep the wall clock while the game waits for a
// server (FramePacer), so a slow server looks the same as on a phone.
#pragma once

#include <chrono>
#include <cstdint>

#include "apps/zrsim/SimOptions.h"
#include "engine/prefs/SettingsStore.h"

namespace zr {
class Engine;
class FramePacer;
}

namespace zr {

class SimRunner {
public:
    // Exit status when something could not be written: the profile (the device is out of space
    // or the data folder is read-only) or the output.
    static constexpr int NotSaved = 8;

    explicit SimRunner(SimOptions options) : _options(std::move(options)) {}
    // The process exit code: 0 on success.
    int Run();

private:
    enum class StartupEnd { MainMenu, Quit, WaitingForUpdate, OutOfTime };

    void SetUp(Engine& engine);
    StartupEnd RunStartup(Engine& engine, FramePacer& pacer);
    // --days: one start of the game a day, each playing its day.
    int RunDays();
    void Linger(FramePacer& pacer);
    int Report(StartupEnd end);
    // NotSaved, saying why, when saves failed; else `code`.
    static int NotSavedIfAny(int code, int failedSaves, SaveProblem problem);
    void PrintProfile();

    SimOptions _options;
    std::chrono::steady_clock::time_point _launched;
    std::int64_t _menuFrame = 0;
    double _menuGameSeconds = 0;
    double _menuWallMs = 0;
};

}  // namespace zr
