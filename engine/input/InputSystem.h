// Engine service holding this frame's input. In the input phase (first step of a frame) it
// closes the previous frame (Down/Up flags cleared, ended touches dropped, the others
// Stationary), lets every driver report, then updates the axes. So GetKeyDown and GetKeyUp are
// true for exactly one frame, and a touch is Began for one frame. A release reported in the
// frame of its press, or a touch ended in the frame it began, lands on the next frame, so the
// press is always seen. Read it through the Input facade.
#pragma once

#include <bitset>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/InputAxis.h"
#include "engine/input/InputDriver.h"
#include "engine/input/InputSink.h"
#include "engine/input/Touch.h"

namespace zr {

class InputSystem : public EngineService, public InputSink {
public:
    explicit InputSystem(Engine& engine);

    void AddDriver(std::shared_ptr<InputDriver> driver);
    void RemoveDriver(const InputDriver* driver);

    bool GetKey(KeyCode key) const { return Bit(_held, key); }
    bool GetKeyDown(KeyCode key) const { return Bit(_down, key); }
    bool GetKeyUp(KeyCode key) const { return Bit(_up, key); }
    bool anyKey() const { return _held.any(); }
    bool anyKeyDown() const { return _down.any(); }

    glm::vec2 mousePosition() const { return _mousePosition; }
    glm::vec2 mouseDelta() const { return _mouseDelta; }
    glm::vec2 mouseScrollDelta() const { return _scroll; }
    const std::vector<Touch>& touches() const { return _touches; }

    // 0 (logged once) for an axis that is not set up.
    float GetAxis(std::string_view name) const;
    float GetAxisRaw(std::string_view name) const;
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    // Eases every axis back to 0 at once and forgets this frame's presses and releases.
    void ResetInputAxes();

    // The frame step, run in the input phase.
    void Step();

    // InputSink
    void KeyDown(KeyCode key) override;
    void KeyUp(KeyCode key) override;
    void MouseButtonDown(int button) override;
    void MouseButtonUp(int button) override;
    void MouseMoveTo(glm::vec2 position) override;
    void MouseMoveBy(glm::vec2 delta) override;
    void MouseScroll(glm::vec2 delta) override;
    void TouchBegan(int fingerId, glm::vec2 position) override;
    void TouchMoved(int fingerId, glm::vec2 position) override;
    void TouchEnded(int fingerId) override;
    void TouchCanceled(int fingerId) override;
    void SetAxis(std::string_view axis, float value) override;
    void ClearAxis(std::string_view axis) override;

private:
    struct AxisState {
        InputAxis axis;
        float value = 0;
        float raw = 0;
        std::optional<float> forced;
    };
    using Keys = std::bitset<kKeyCodeCount>;

    static bool Bit(const Keys& keys, KeyCode key);
    static std::optional<KeyCode> MouseKey(int button);
    void BeginFrame();
    void UpdateAxes(float dt);
    void UpdateKeyAxis(AxisState& state, float dt);
    const AxisState* FindAxis(std::string_view name) const;
    AxisState* FindAxis(std::string_view name);
    Touch* FindTouch(int fingerId);
    void EndTouch(int fingerId, TouchPhase phase);
    bool ButtonKeys(std::string_view name, const Keys& keys) const;

    Keys _held, _down, _up;
    std::vector<KeyCode> _deferredUps;
    glm::vec2 _mousePosition{0.0f}, _mouseDelta{0.0f}, _scroll{0.0f};
    std::vector<Touch> _touches;
    std::vector<std::pair<int, TouchPhase>> _deferredTouchEnds;
    std::vector<std::pair<int, glm::vec2>> _deferredBegins;
    std::vector<AxisState> _axes;
    std::vector<std::shared_ptr<InputDriver>> _drivers;
    mutable std::vector<std::string> _warnedAxes;
    Subscription _tick;
};

}  // namespace zr
