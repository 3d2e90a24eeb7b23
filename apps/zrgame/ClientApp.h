// The desktop client: an SDL window with an OpenGL 3.3 context around the client session. Each
// displayed frame reads the window's events into the session, runs as many fixed 1/60 s game
// steps as the wall clock says are due (the last one draws), mixes the sound, and swaps; vsync
// paces the frames where it exists, a timer where it does not.
#pragma once

#include <chrono>
#include <memory>

#include "apps/zrgame/ClientOptions.h"

union SDL_Event;

namespace zr {

class AudioOutput;
class ClientSession;
class Window;

class ClientApp {
public:
    explicit ClientApp(ClientOptions options);
    ~ClientApp();
    // The process exit code: 0 on a normal quit.
    int Run();

private:
    using Clock = std::chrono::steady_clock;

    bool Start();
    void PumpEvents();
    void HandleKey(const SDL_Event& event);
    bool SetRelativeMouse(bool on);
    int StepsDue();

    ClientOptions _options;
    std::unique_ptr<Window> _window;
    std::unique_ptr<ClientSession> _session;
    std::unique_ptr<AudioOutput> _audio;
    double _lag = 0;  // wall seconds not yet turned into game steps
    Clock::time_point _lastFrame;
};

}  // namespace zr
