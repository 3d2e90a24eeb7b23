// A wait that stands for the outside world (a request in flight, the pause before trying one
// again). It lasts real time even headless: while any is held, hosts that run frames back to back
// pace them to the wall clock (FramePacer); with none held they run as fast as the machine allows.
#pragma once

namespace zr {

class Engine;

class WallClockWait {
public:
    WallClockWait() = default;  // holds nothing
    explicit WallClockWait(Engine& engine);
    ~WallClockWait() { Release(); }
    WallClockWait(WallClockWait&& other) noexcept : _engine(other._engine) { other._engine = nullptr; }
    WallClockWait& operator=(WallClockWait&& other) noexcept;
    WallClockWait(const WallClockWait&) = delete;
    WallClockWait& operator=(const WallClockWait&) = delete;

    bool IsHeld() const { return _engine != nullptr; }
    void Release();

private:
    Engine* _engine = nullptr;
};

}  // namespace zr
