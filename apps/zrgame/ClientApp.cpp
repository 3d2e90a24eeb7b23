/*
 * Carries SDL's events and the wall clock into a ClientSession and puts its frames on the window.
 * Run calls Start once, then loops: PumpEvents passes input on, StepsDue turns elapsed time into a
 * step count for Frame, and the sound and the swap follow. The session calls back through the
 * functions given in Start, which switch the mouse mode and make and drop the audio output. The
 * window has to exist before the session starts and has to outlive it.
 */
#include "apps/zrgame/ClientApp.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <thread>

#include "apps/zrgame/ClientSession.h"
#include "apps/zrgame/LeakReports.h"
#include "apps/zrgame/Window.h"
#include "apps/zrgame/audio/AudioOutput.h"
#include "apps/zrgame/input/ClientInput.h"
#include "apps/zrgame/input/KeyMap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace zr {
namespace {

// More steps than this in one displayed frame and the game slows down instead of catching up.
constexpr int kMaxStepsPerFrame = 4;

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2, so
// subtracting one would swap them. Any button not listed becomes 4.
int EngineButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        case SDL_BUTTON_X1:
            return 3;
        default:
            return 4;
    }
}

}  // namespace

ClientApp::ClientApp(ClientOptions options) : _options(std::move(options)) {}

ClientApp::~ClientApp() {
    // The session's GL objects go while the context lives.
    _session.reset();
    // Left to themselves, the members would be destroyed after this body, when SDL_Quit has
    // already run; hence the explicit resets.
    _audio.reset();
    _window.reset();
    SDL_Quit();
}

bool ClientApp::Start() {
    _session = std::make_unique<ClientSession>(
        _options, ClientSession::Platform{
                      .relativeMouse = [this](bool on) { return SetRelativeMouse(on); },
                      .engineStarted = [this](Engine&) { _audio = std::make_unique<AudioOutput>(); },
                      .engineStopping = [this] { _audio.reset(); }});
    // No window is open yet, so a failed Prepare ends the start without showing one. The options
    // are read back from the session only after it.
    if (!_session->Prepare()) return false;
    const ClientOptions& options = _session->options();
    if (options.mobile) SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_Init(0);
    _window = std::make_unique<Window>(
        Window::Settings{options.width, options.height, options.fullscreen, !options.unpaced});
    if (!_window->ok()) {
        std::fprintf(stderr, "zrgame: %s\n", _window->error().c_str());
        return false;
    }
    KeepDriversForLeakReports();
    const glm::ivec2 size = _window->drawableSize();
    const bool started = _session->Start(size);
    if (!_session->rendererReady()) {
        std::fprintf(stderr, "zrgame: the renderer's shaders do not build on %s\n",
                     _window->Describe().c_str());
        return false;
    }
    std::printf("zrgame: window %dx%d on %s\n", size.x, size.y, _window->Describe().c_str());
    std::fflush(stdout);
    return started;
}

bool ClientApp::SetRelativeMouse(bool on) {
    // Where relative mode is refused the mouse still looks around, by its absolute motion.
    const bool granted = on && SDL_SetRelativeMouseMode(SDL_TRUE) == 0;
    if (!on) SDL_SetRelativeMouseMode(SDL_FALSE);
    // Reading the relative state empties SDL's accumulated motion, so movement from before the
    // switch is not counted after it.
    SDL_GetRelativeMouseState(nullptr, nullptr);
    return granted;
}

void ClientApp::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    const bool down = event.type == SDL_KEYDOWN;
    const bool alt = (event.key.keysym.mod & KMOD_ALT) != 0;
    // Press and release of the switching keys both stop here, so the session sees neither. Only
    // the first press toggles, as key repeat would flip the window back and forth while the key is
    // held.
    if (key == SDLK_F11 || (alt && (key == SDLK_RETURN || key == SDLK_KP_ENTER))) {
        if (down && !event.key.repeat) _window->ToggleFullscreen();
        return;
    }
    _session->Key(KeyCodeFromSdl(key), down, event.key.repeat != 0);
}

void ClientApp::PumpEvents() {
    const glm::ivec2 size = _window->drawableSize();
    const glm::vec2 scale = _window->pixelScale();
    // SDL counts y down from the top in window points, the input takes it up from the bottom in
    // pixels: with a scale of 2 and a drawable height of 1440, the point (100, 50) becomes (200,
    // 1340).
    auto toScreen = [&](float x, float y) {
        return glm::vec2(x * scale.x, static_cast<float>(size.y) - y * scale.y);
    };
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ClientInput* input = _session->input();
        const bool watching = _session->watching();
        switch (event.type) {
            case SDL_QUIT:
                _session->RequestQuit();
                break;
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                    _session->SetFocused(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
                } else if (event.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                           event.window.event == SDL_WINDOWEVENT_RESTORED) {
                    Application::NotifyPause(event.window.event == SDL_WINDOWEVENT_MINIMIZED);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                HandleKey(event);
                break;
            case SDL_MOUSEMOTION:
                if (watching) {
                    if (event.motion.state != 0)
                        _session->DragView(
                            {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
                    break;
                }
                // A finger also reported as a mouse would count twice, once here and once through
                // the finger events below.
                if (_options.mobile && event.motion.which == SDL_TOUCH_MOUSEID) break;
                if (_session->relativeMouse())
                    input->MouseMoveBy({static_cast<float>(event.motion.xrel) * scale.x,
                                        -static_cast<float>(event.motion.yrel) * scale.y});
                else
                    input->MouseMoveTo(
                        toScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (watching) break;
                if (_options.mobile && event.button.which == SDL_TOUCH_MOUSEID) break;
                // The pointer moves to the click first, so the press lands where it happened even
                // with no motion event before it.
                if (!_session->relativeMouse())
                    input->MouseMoveTo(
                        toScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
                input->MouseButton(EngineButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
                break;
            case SDL_MOUSEWHEEL:
                if (watching) break;
                input->Scroll({static_cast<float>(event.wheel.x), static_cast<float>(event.wheel.y)});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // On the desktop path SDL turns touches into mouse events already.
                if (!_options.mobile || watching) break;
                // Finger positions come as fractions of the window from the top-left: (0.25, 0.25)
                // on 1280 x 720 becomes (320, 540).
                const glm::vec2 at{event.tfinger.x * static_cast<float>(size.x),
                                   (1.0f - event.tfinger.y) * static_cast<float>(size.y)};
                if (event.type == SDL_FINGERDOWN)
                    input->FingerDown(event.tfinger.fingerId, at);
                else if (event.type == SDL_FINGERMOTION)
                    input->FingerMove(event.tfinger.fingerId, at);
                else
                    input->FingerUp(event.tfinger.fingerId);
                break;
            }
            default:
                break;
        }
    }
}

int ClientApp::StepsDue() {
    // Unpaced runs never read the clock here, so the steps per frame do not depend on the
    // machine's speed.
    if (_options.unpaced) return _options.stepsPerFrame;
    const auto now = Clock::now();
    _lag += std::chrono::duration<double>(now - _lastFrame).count();
    _lastFrame = now;
    const double step = _options.step;
    if (_lag < step) {
        // No vsync held the last swap back (Xvfb, or vsync off): wait for the step on a timer.
        std::this_thread::sleep_for(std::chrono::duration<double>(step - _lag));
        const auto woke = Clock::now();
        _lag += std::chrono::duration<double>(woke - _lastFrame).count();
        _lastFrame = woke;
    }
    // With steps of 1/60 s, a lag of 40 ms gives 2 steps and keeps about 6.7 ms. A lag of 110 ms
    // runs 4 of the 6 steps due and keeps about 43 ms for the next frame; 200 ms leaves about 133
    // ms, more than four steps, which the check below drops. The lower bound of 1 covers a lag
    // still a hair short of a step after the wait, and the max keeps it from going negative.
    const int steps = std::clamp(static_cast<int>(_lag / step), 1, kMaxStepsPerFrame);
    _lag = std::max(0.0, _lag - steps * step);
    if (_lag > step * kMaxStepsPerFrame) _lag = 0;  // too far behind: let the game slow down
    return steps;
}

int ClientApp::Run() {
    Log::EnableStderr(LogLevel::Info);
    if (!Start()) return 2;
    // Set after Start, so the time spent loading does not count as lag in the first frame.
    _lastFrame = Clock::now();
    while (!_session->ShouldQuit()) {
        const auto frameStart = Clock::now();
        PumpEvents();
        _session->Frame(_window->drawableSize(), StepsDue());
        if (_audio) _audio->Update(_session->engine());
        _window->Swap();
        // The time includes the wait in StepsDue and the swap, so on a paced run it is the whole
        // frame and not just the work in it.
        _session->Counted(MillisecondsSince(frameStart));
    }
    return _session->Finish();
}

}  // namespace zr
