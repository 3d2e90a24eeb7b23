// What both clients (the desktop window and the browser page) run on top of their platform: the
// same engine, game and scenes zrsim runs, the renderers that draw them, the input the platform
// feeds, who holds the pointer, scripted input, screenshots and frame times. Every match played is
// recorded through the input seam and kept in the data folder; watching one (--replay, or "watch
// again" on the results screen) runs it in an engine of its own, with the viewer's keys kept
// apart. The platform owns the window or canvas, its events, the sound device and the pacing;
// each displayed frame it feeds the events, calls Frame with the steps due, swaps, and reports
// the frame's length with Counted.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "apps/zrgame/BotLook.h"
#include "apps/zrgame/ClientOptions.h"
#include "apps/zrgame/FrameStats.h"
#include "apps/zrgame/anim/BotPoser.h"
#include "apps/zrgame/input/PointerCapture.h"
#include "apps/zrgame/render/DrawStats.h"
#include "apps/zrgame/render/Screenshot.h"
#include "engine/input/KeyCode.h"

namespace zr {

class ClientInput;
class Engine;
class FontSet;
class InputScript;
class MatchControls;
struct MatchReplay;
class MatchRecorder;
class ReplayDriver;
class ReplayViewer;
class SceneRenderer;
class TextureCache;
class UiRenderer;

class ClientSession {
public:
    // Exit codes besides 0 (a normal quit), 2 (something could not start, a replay unreadable)
    // and 5 (a replay of another build or data).
    static constexpr int kScriptFailed = 4;          // a script's wait gave up
    static constexpr int kScreenshotNotWritten = 6;  // a screenshot (or its listing) could not be written
    static constexpr int kNotSaved = 8;              // the profile or the standard output could not be written

    // What the session asks of its platform.
    struct Platform {
        // Relative mouse motion (a held, hidden pointer) on or off; the answer is whether motion
        // now comes as relative moves.
        std::function<bool(bool on)> relativeMouse;
        // An engine began (the sound device follows its audio sources) or is about to end.
        std::function<void(Engine&)> engineStarted;
        std::function<void()> engineStopping;
    };

    ClientSession(ClientOptions options, Platform platform);
    ~ClientSession();
    ClientSession(const ClientSession&) = delete;
    ClientSession& operator=(const ClientSession&) = delete;

    // Before the window exists: reads --replay (whose recorded screen size the window takes,
    // in options()) and --script. False (with a message on standard error) when either is bad.
    bool Prepare();
    const ClientOptions& options() const { return _options; }
    // With the GL context current: the renderers, then the engine with the game's first scene
    // or the replay. False (with a message on standard error) when something cannot start.
    bool Start(glm::ivec2 drawableSize);
    // Whether the renderers' shaders built (Start fails without them).
    bool rendererReady() const;

    Engine& engine() { return *_engine; }
    // The game's input; none while a replay is watched.
    ClientInput* input() { return _input.get(); }
    bool relativeMouse() const { return _relativeMouse; }
    // Watching a replay: the mouse drags its free camera instead of reaching the game.
    bool watching() const { return _viewer != nullptr; }
    void DragView(glm::vec2 pixels);

    // A key of the platform: F3 (frame times), F12 (a screenshot), the replay viewer's keys and
    // Escape's release of the pointer are the client's; the others reach the game.
    void Key(KeyCode key, bool down, bool repeat);
    void SetFocused(bool focused);
    // Lets go of the pointer (the platform lost it: Escape in a browser).
    void ReleasePointer();
    // A screenshot of the next drawn frame into `file`.
    void RequestScreenshot(std::filesystem::path file) { _pendingShots.push_back(std::move(file)); }

    // One displayed frame at `drawableSize` pixels: `due` fixed game steps at normal speed (a
    // replay's viewer may run more, fewer or none), the last one drawn, the overlays and the
    // screenshots asked for. The platform swaps afterwards and reports with Counted.
    void Frame(glm::ivec2 drawableSize, int due);
    // The frame's length; then a switch to or from a replay, if one was asked for.
    void Counted(double frameMs);
    bool ShouldQuit() const;
    void RequestQuit() { _quit = true; }
    // After the last frame: the quit notice, the profile saved, the frame times printed. The
    // process exit code.
    int Finish();

private:
    using Clock = std::chrono::steady_clock;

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
    bool ClientPress(glm::vec2 at);
    PointerCapture::Situation PointerSituation() const;
    void SetRelativeMouse(bool on);
    void UpdateCapture();
    void PrepareFrame(glm::ivec2 drawableSize);
    void BeginDraw();
    void DrawInterface();
    void DrawOverlays();
    // The bots of the picture for the screenshots this frame takes.
    void MarkBots();
    void TakeScreenshots();

    ClientOptions _options;
    Platform _platform;
    std::shared_ptr<const MatchReplay> _startReplay;  // --replay, read by Prepare
    std::unique_ptr<TextureCache> _textures;
    std::unique_ptr<FontSet> _fonts;
    std::unique_ptr<SceneRenderer> _scene;
    BotLook _bots;
    BotPoser _poser;
    std::unique_ptr<UiRenderer> _ui;
    std::unique_ptr<Engine> _engine;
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
    Clock::time_point _drawStart;
    double _drawMs = 0;
    DrawStats _lastDraws;  // the last frame's draw calls and triangles, for F3
    std::size_t _peakTextureBytes = 0;
    std::vector<std::filesystem::path> _pendingShots;
    bool _optionShotTaken = false;
    std::vector<MarkedObject> _shotBots;
    FrameStats _stats;
};

}  // namespace zr
