// The browser client: the client session on a WebGL 2 context of the page's canvas. The
// browser's events (keys, mouse with pointer lock, wheel, multi-touch, focus, visibility) go
// into the session's input; each animation frame runs the fixed 1/60 s steps the clock says are
// due (the last one draws) and feeds the sound. The canvas draws at the device's pixel ratio,
// capped (CanvasSizing). The page owns everything outside the canvas (index.html).
#pragma once

#include <glm/vec2.hpp>
#include <memory>

#include "apps/zrgame/ClientOptions.h"

namespace zr {

class ClientSession;
class WebAudioOutput;

class WebApp {
public:
    struct PageInfo {
        bool touch = false;  // the browser's answer: a touch screen with a coarse pointer
    };

    WebApp(ClientOptions options, PageInfo page);
    ~WebApp();

    // The GL context, the session and the event handlers; false (with a message) on failure.
    bool Start();
    // Hands the frames to the browser's animation loop; never returns.
    void RunForever();

    // The page was hidden or is going away: the profile is written now.
    void PageHidden(bool hidden);
    void RequestScreenshot(const char* file);
    ClientSession& session() { return *_session; }
    glm::ivec2 canvasPixels() const { return _pixels; }
    glm::vec2 canvasCss() const { return _css; }

private:
    static void FrameCallback(void* self);
    void Frame();
    int StepsDue(double nowMs);
    void ResizeCanvas();
    void RegisterEvents();
    bool SetPointerLock(bool on);
    glm::vec2 ToScreen(double cssX, double cssY) const;

    friend struct WebEvents;
    ClientOptions _options;
    PageInfo _page;
    std::unique_ptr<ClientSession> _session;
    std::unique_ptr<WebAudioOutput> _audio;
    glm::ivec2 _pixels{1};
    glm::vec2 _css{1.0f};
    double _lastMs = 0;
    double _lagMs = 0;
};

}  // namespace zr
