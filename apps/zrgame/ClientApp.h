// The desktop client: a window on the same engine, game and scenes zrsim runs. Each displayed
// frame reads the window's events into the input, runs as many fixed 1/60 s game steps as the
// wall clock says are due (the last one draws), mixes the sound, and swaps; vsync paces the
// frames where it exists, a timer where it does not. Every match played is recorded through
// the input seam and kept in the data folder; watching one (--replay, or "watch again" on the
// results screen) runs it in an engine of its own, with the viewer's keys kept apart.
#pragma once

#include <chrono>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "apps/zrgame/BotLook.h"
#include "apps/zrgame/ClientOptions.h"
#include "apps/zrgame/FrameStats.h"
#include "apps/zrgame/anim/BotPoser.h"
#include "apps/zrgame/input/PointerCapture.h"
#include "apps/zrgame/render/DrawStats.h"

union SDL_Event;

namespace zr {

class AudioOutput;
class ClientInput;
class Engine;
class InputScript;
class MatchControls;
struct MatchReplay;
class MatchRecorder;
class ReplayDriver;
class ReplayViewer;
class SceneRenderer;
class TextureCache;
class UiRenderer;
class Window;
class FontSet;

class ClientApp {
public:
    explicit ClientApp(ClientOptions options);
    ~ClientApp();
    // The process exit code: 0 on a normal quit.
    int Run();

private:
    using Clock = std::chrono::steady_clock;

    bool Start();
    // The game from start-up (or --map), in a new engine.
    bool StartGame();
    // A recorded match in a new engine; `backToGame`: Escape returns to the game, else quits.
    bool StartReplay(std::shared_ptr<const MatchReplay> replay, bool backToGame);
    // The replay in `file` if this build can play it, else nothing (said, with the exit code set).
    std::shared_ptr<const MatchReplay> LoadReplay(const std::filesystem::path& file);
    // Ends the engine in use (the profile saved first).
    void StopEngine();
    // Between frames: from the game to a replay asked for, or back.
    void SwitchIfAsked();
    void KeepReplay(const MatchReplay& replay);
    // Draws the scene and interface as they stand, without a game step (a paused replay).
    void DrawStill();
    // --match-time and --goal: the game data's match time and kill goals, for this run (set again
    // at each scene after start-up, which loads the data).
    void ShortenMatches() const;
    void HookDrawing();
    void PumpEvents();
    void HandleKey(const SDL_Event& event);
    bool ClientPress(glm::vec2 at);
    PointerCapture::Situation PointerSituation() const;
    void SetRelativeMouse(bool on);
    void UpdateCapture();
    int StepsDue();
    void PrepareFrame();
    void BeginDraw();
    void DrawInterface();
    void FinishFrame(Clock::time_point frameStart);
    void TakeScreenshots();
    // The bots of the picture for the screenshots this frame takes.
    void MarkBots();
    bool ShouldQuit() const;

    ClientOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<FontSet> _fonts;
    std::unique_ptr<SceneRenderer> _scene;
    BotLook _bots;
    BotPoser _poser;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<Engine> _engine;
    std::unique_ptr<AudioOutput> _audio;
    std::shared_ptr<ClientInput> _input;
    std::unique_ptr<InputScript> _script;
    std::shared_ptr<MatchControls> _controls;
    std::unique_ptr<MatchRecorder> _recorder;
    std::shared_ptr<ReplayDriver> _replay;
    std::unique_ptr<ReplayViewer> _viewer;
    std::filesystem::path _lastReplay;  // the newest match kept
    std::filesystem::path _watchNext;   // asked for from the results screen
    bool _backToGame = false, _leaveReplay = false;
    int _recorded = 0;

    glm::ivec2 _size{1};
    bool _quit = false;
    bool _drawThisStep = false;
    bool _inMatch = false;
    PointerCapture _pointer;
    bool _relativeMouse = false;
    bool _focused = true;
    bool _overlay = false;
    int _exitCode = 0;
    long long _frames = 0;
    double _lag = 0;  // wall seconds not yet turned into game steps
    Clock::time_point _lastFrame;
    Clock::time_point _drawStart;
    double _drawMs = 0;
    DrawStats _lastDraws;  // the last frame's draw calls and triangles, for F3
    std::size_t _peakTextureBytes = 0;
    std::vector<std::filesystem::path> _pendingShots;
    std::vector<MarkedObject> _shotBots;
    bool _optionShotTaken = false;
    FrameStats _stats;
};

}  // namespace zr
