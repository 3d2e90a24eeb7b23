// The desktop client: a window on the same engine, game and scenes zrsim runs. Each displayed
// frame reads the window's events into the input, runs as many fixed 1/60 s game steps as the
// wall clock says are due (the last one draws), mixes the sound, and swaps; vsync paces the
// frames where it exists, a timer where it does not.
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
    bool _optionShotTaken = false;
    FrameStats _stats;
};

}  // namespace zr
