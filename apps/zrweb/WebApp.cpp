/*
 * Drives the game from browser callbacks. Start makes the GL context, sizes the canvas, starts the
 * session and only then registers the event handlers, which hold the app as a raw pointer and use
 * _session without a null check. Events feed the session between frames; Frame refreshes the
 * canvas size, turns elapsed time into whole steps and passes both on. ResizeCanvas writes _pixels
 * and _css, and the pointer handlers convert CSS positions with them.
 */
#include "apps/zrweb/WebApp.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>

#include "apps/zrgame/ClientSession.h"
#include "apps/zrgame/input/ClientInput.h"
#include "apps/zrweb/CanvasSizing.h"
#include "apps/zrweb/audio/WebAudioOutput.h"
#include "apps/zrweb/input/DomKeys.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"

namespace zr {
namespace {

constexpr const char* kCanvas = "#canvas";
// More steps than this in one animation frame and the game slows down instead of catching up.
constexpr int kMaxStepsPerFrame = 4;

// The DOM numbers middle before right and the engine right before middle, so 1 and 2 swap.
// Everything above 3 shares button 4.
int EngineButton(unsigned short domButton) {
    switch (domButton) {
        case 0:
            return 0;  // left
        case 2:
            return 1;  // right
        case 1:
            return 2;  // middle
        case 3:
            return 3;
        default:
            return 4;
    }
}

}  // namespace

// The html5 callbacks: each hands its event to the app it was registered with.
struct WebEvents {
    // Returning EM_TRUE cancels the browser's default action, so a key the engine knows does not
    // also scroll the page or move its focus.
    static EM_BOOL Key(int type, const EmscriptenKeyboardEvent* e, void* user) {
        auto& app = *static_cast<WebApp*>(user);
        const KeyCode key = KeyCodeFromDom(e->code);
        if (key == KeyCode::None) return EM_FALSE;  // the browser's own keys stay the browser's
        app._session->Key(key, type == EMSCRIPTEN_EVENT_KEYDOWN, e->repeat);
        return EM_TRUE;
    }

    static EM_BOOL Mouse(int type, const EmscriptenMouseEvent* e, void* user) {
        auto& app = *static_cast<WebApp*>(user);
        const glm::vec2 scale = glm::vec2(app._pixels) / app._css;
        // Watching is handled before input() is dereferenced below; Wheel tests the same pointer
        // for null.
        if (app._session->watching()) {
            // A replay's free camera turns while a button is held.
            if (type == EMSCRIPTEN_EVENT_MOUSEMOVE && e->buttons != 0)
                app._session->DragView({static_cast<float>(e->movementX), -static_cast<float>(e->movementY)});
            return EM_TRUE;
        }
        ClientInput& input = *app._session->input();
        if (type == EMSCRIPTEN_EVENT_MOUSEMOVE) {
            // Motion is scaled to canvas pixels and y is flipped: at 2 pixels per CSS pixel, a
            // movement of (3, 4) becomes (6, -8).
            if (app._session->relativeMouse())
                input.MouseMoveBy({static_cast<float>(e->movementX) * scale.x,
                                   -static_cast<float>(e->movementY) * scale.y});
            else
                input.MouseMoveTo(app.ToScreen(e->targetX, e->targetY));
            return EM_TRUE;
        }
        // The position goes in before the button, so a press acts where the pointer is now even if
        // no mousemove came first.
        if (!app._session->relativeMouse()) input.MouseMoveTo(app.ToScreen(e->targetX, e->targetY));
        input.MouseButton(EngineButton(e->button), type == EMSCRIPTEN_EVENT_MOUSEDOWN);
        return EM_TRUE;
    }

    static EM_BOOL Wheel(int, const EmscriptenWheelEvent* e, void* user) {
        auto& app = *static_cast<WebApp*>(user);
        // The browser's wheel is positive towards the user; the game's, away.
        const auto sign = [](double v) { return v > 0 ? -1.0f : v < 0 ? 1.0f : 0.0f; };
        // Only the direction counts, not the size of the delta: deltaY 120 scrolls -1. The extra
        // minus on x undoes the lambda's flip, so deltaX 120 scrolls +1.
        if (ClientInput* input = app._session->input()) input->Scroll({-sign(e->deltaX), sign(e->deltaY)});
        return EM_TRUE;
    }

    static EM_BOOL Touch(int type, const EmscriptenTouchEvent* e, void* user) {
        auto& app = *static_cast<WebApp*>(user);
        if (app._session->watching()) return EM_TRUE;
        ClientInput& input = *app._session->input();
        for (int i = 0; i < e->numTouches; ++i) {
            const EmscriptenTouchPoint& t = e->touches[i];
            // The list also holds fingers that did not change in this event; passing them on could
            // lift a finger that is still down.
            if (!t.isChanged) continue;
            // Touch ids start above the mouse's finger, as real touches do on the desktop.
            const long long finger = 1 + t.identifier;
            const glm::vec2 at = app.ToScreen(t.targetX, t.targetY);
            // Touchend and touchcancel both end in FingerUp, so a touch the browser takes away
            // does not stay pressed.
            if (type == EMSCRIPTEN_EVENT_TOUCHSTART)
                input.FingerDown(finger, at);
            else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE)
                input.FingerMove(finger, at);
            else
                input.FingerUp(finger);
        }
        return EM_TRUE;  // no mouse events made up from the touches
    }

    static EM_BOOL Focus(int type, const EmscriptenFocusEvent*, void* user) {
        static_cast<WebApp*>(user)->_session->SetFocused(type == EMSCRIPTEN_EVENT_FOCUS);
        return EM_FALSE;
    }

    static EM_BOOL Visibility(int, const EmscriptenVisibilityChangeEvent* e, void* user) {
        static_cast<WebApp*>(user)->PageHidden(e->hidden);
        return EM_FALSE;
    }

    static EM_BOOL PointerLock(int, const EmscriptenPointerlockChangeEvent* e, void* user) {
        // The browser lets go on Escape (and keeps that key to itself): the game lets go too.
        if (!e->isActive) static_cast<WebApp*>(user)->_session->ReleasePointer();
        return EM_FALSE;
    }
};

WebApp::WebApp(ClientOptions options, PageInfo page) : _options(std::move(options)), _page(page) {}

// Defined here because the header only forward-declares ClientSession and WebAudioOutput, and
// unique_ptr needs the complete types to delete them.
WebApp::~WebApp() = default;

bool WebApp::Start() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.depth = EM_TRUE;
    attributes.antialias = EM_FALSE;
    attributes.alpha = EM_FALSE;
    attributes.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) {
        std::fprintf(stderr, "zrweb: this browser gives no WebGL 2 context\n");
        return false;
    }
    emscripten_webgl_make_context_current(context);
    // Replaces the 1x1 default in _pixels with the real size, which the session's Start is given
    // below.
    ResizeCanvas();
    // The sound lives from engineStarted to engineStopping, so Frame has to test _audio before
    // using it. The lambdas hold this, so the app must not move.
    _session = std::make_unique<ClientSession>(
        _options, ClientSession::Platform{
                      .relativeMouse = [this](bool on) { return SetPointerLock(on); },
                      .engineStarted = [this](Engine&) { _audio = std::make_unique<WebAudioOutput>(); },
                      .engineStopping = [this] { _audio.reset(); }});
    if (!_session->Prepare()) return false;
    std::printf("zrweb: canvas %dx%d (%.0fx%.0f CSS pixels), WebGL 2\n", _pixels.x, _pixels.y, _css.x,
                _css.y);
    if (!_session->Start(_pixels)) {
        if (!_session->rendererReady())
            std::fprintf(stderr, "zrweb: the renderer's shaders do not build on WebGL 2\n");
        return false;
    }
    RegisterEvents();
    return true;
}

void WebApp::RegisterEvents() {
    const char* window = EMSCRIPTEN_EVENT_TARGET_WINDOW;
    emscripten_set_keydown_callback(window, this, EM_TRUE, WebEvents::Key);
    emscripten_set_keyup_callback(window, this, EM_TRUE, WebEvents::Key);
    // Presses count only on the canvas, but releases and movement are taken from the whole window,
    // so a button let go outside the canvas is still released.
    emscripten_set_mousedown_callback(kCanvas, this, EM_TRUE, WebEvents::Mouse);
    emscripten_set_mouseup_callback(window, this, EM_TRUE, WebEvents::Mouse);
    emscripten_set_mousemove_callback(window, this, EM_TRUE, WebEvents::Mouse);
    emscripten_set_wheel_callback(kCanvas, this, EM_TRUE, WebEvents::Wheel);
    emscripten_set_touchstart_callback(kCanvas, this, EM_TRUE, WebEvents::Touch);
    emscripten_set_touchmove_callback(kCanvas, this, EM_TRUE, WebEvents::Touch);
    emscripten_set_touchend_callback(kCanvas, this, EM_TRUE, WebEvents::Touch);
    emscripten_set_touchcancel_callback(kCanvas, this, EM_TRUE, WebEvents::Touch);
    emscripten_set_focus_callback(window, this, EM_TRUE, WebEvents::Focus);
    emscripten_set_blur_callback(window, this, EM_TRUE, WebEvents::Focus);
    emscripten_set_visibilitychange_callback(this, EM_TRUE, WebEvents::Visibility);
    emscripten_set_pointerlockchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, EM_TRUE,
                                              WebEvents::PointerLock);
}

bool WebApp::SetPointerLock(bool on) {
    // Asked inside the click's own handler, as browsers require; movement comes as relative
    // motion either way, so the look turns even before the browser has granted the lock.
    if (on) return emscripten_request_pointerlock(kCanvas, EM_TRUE) != EMSCRIPTEN_RESULT_NOT_SUPPORTED;
    emscripten_exit_pointerlock();
    return false;
}

// CSS positions count from the top left, screen positions from the bottom left. On an 800x600 CSS
// canvas drawn at 1600x1200, (100, 50) becomes (200, 1100).
glm::vec2 WebApp::ToScreen(double cssX, double cssY) const {
    const glm::vec2 scale = glm::vec2(_pixels) / _css;
    return {static_cast<float>(cssX) * scale.x,
            static_cast<float>(_pixels.y) - static_cast<float>(cssY) * scale.y};
}

void WebApp::ResizeCanvas() {
    double width = 0, height = 0;
    emscripten_get_element_css_size(kCanvas, &width, &height);
    const glm::vec2 css{static_cast<float>(std::max(1.0, width)), static_cast<float>(std::max(1.0, height))};
    const glm::ivec2 pixels = CanvasSizing::PixelSize(css, emscripten_get_device_pixel_ratio(), _page.touch);
    // Stored before the early return: the CSS size can change while the pixel size stays the same,
    // as when the pixel budget caps it, and pointer scaling needs the new value.
    _css = css;
    // Setting a canvas's size clears it even when the numbers are the same, so it is done only on
    // a change.
    if (pixels == _pixels) return;
    _pixels = pixels;
    emscripten_set_canvas_element_size(kCanvas, pixels.x, pixels.y);
}

// Adds the time since the last call to _lagMs and takes whole steps out of it, keeping the
// remainder. The first call has no earlier time and counts as one step. With 16.7 ms steps and a
// callback every 7 ms, a lag of 0 grows to 7, 14, then 21: one step runs and 4.3 ms carry over.
int WebApp::StepsDue(double nowMs) {
    const double stepMs = _options.step * 1000.0;
    _lagMs += _lastMs > 0 ? nowMs - _lastMs : stepMs;
    _lastMs = nowMs;
    // At 16.7 ms a step, a 5 second gap is cut to 66.7 ms, exactly four steps, so nothing is left
    // over to catch up.
    if (_lagMs > stepMs * kMaxStepsPerFrame * 2)
        _lagMs = stepMs * kMaxStepsPerFrame;  // a hidden tab, a stall
    const int steps = std::min(static_cast<int>(_lagMs / stepMs), kMaxStepsPerFrame);
    _lagMs -= steps * stepMs;
    // A 100 ms gap is below the cut above: four steps run, and of the 33.3 ms left only one step's
    // worth is kept.
    if (steps == kMaxStepsPerFrame) _lagMs = std::min(_lagMs, stepMs);  // too far behind: the game slows down
    return steps;
}

void WebApp::FrameCallback(void* self) {
    static_cast<WebApp*>(self)->Frame();
}

void WebApp::Frame() {
    const double start = emscripten_get_now();
    if (_session->ShouldQuit()) {
        emscripten_cancel_main_loop();
        std::printf("zrweb: quit with %d\n", _session->Finish());
        return;
    }
    ResizeCanvas();
    // A screen faster than the game's step shows some frames twice instead of stepping early.
    const int steps = StepsDue(start);
    // With no step due the canvas keeps its last picture, and the sound update and timing below
    // are skipped too.
    if (steps == 0) return;
    _session->Frame(_pixels, steps);
    if (_audio) _audio->Update(_session->engine());
    _session->Counted(emscripten_get_now() - start);
}

// A rate of 0 follows requestAnimationFrame. EM_TRUE leaves the caller by unwinding rather than
// returning, so the app must outlive main's stack frame; main makes it static for that.
void WebApp::RunForever() {
    emscripten_set_main_loop_arg(&WebApp::FrameCallback, this, 0, EM_TRUE);
}

// Pausing comes before the save, so preferences changed by then are written too.
void WebApp::PageHidden(bool hidden) {
    Application::NotifyPause(hidden);
    if (hidden) Prefs::Save();
}

void WebApp::RequestScreenshot(const char* file) {
    _session->RequestScreenshot(file);
}

}  // namespace zr
