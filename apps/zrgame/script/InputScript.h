// A scripted input sequence, played by the client as if a person did it, so end-to-end tests
// and the README's pictures come from the real client. A script is a JSON file
//   {"steps": [ {step}, ... ]}
// run one step after another; each step is one of
//   {"waitScene": "MainMenu"}            until that scene is loaded
//   {"waitObject": "Panel/Button"}       until an active object whose path ends so exists
//   {"wait": 1.5}                        game seconds
//   {"key": "W", "action": "press"|"release"|"tap"}
//   {"mouse": [x, y]}  {"mouseBy": [dx, dy]}  {"button": 0, "action": "press"|"release"|"tap"}
//   {"scroll": [dx, dy]}
//   {"touch": 1, "action": "begin"|"move"|"end", "at": [x, y]}
//   {"click": "Panel/Button"}            press and release over the middle of that element
//   {"screenshot": "file.png"}           the frame drawn next; later steps wait for the one after
//   {"measure": true}                    frame times count from here (--frame-stats)
//   {"quit": true}
// Waits give up after "timeout" game seconds (default 30), which fails the run. Positions are
// screen pixels from the bottom-left corner, as the engine measures them. A script is at most
// 1 MB; waits and time-outs are 0 to 3600 s, positions within 100,000 pixels, fingers 0 to 9.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace zr {

class ClientInput;
class Engine;
class GameObject;

class InputScript {
public:
    static constexpr std::size_t kMaxBytes = 1 << 20;
    static constexpr double kMaxSeconds = 3600;
    static constexpr double kMaxPixels = 100000;
    static constexpr int kMaxFinger = 9;

    struct Step {
        enum class Kind { WaitScene, WaitObject, Wait, Key, Mouse, MouseBy, Button, Scroll, Touch, Click, Screenshot, Quit, Measure };
        Kind kind = Kind::Wait;
        std::string name;  // scene, object path, file
        std::string action;
        KeyCode key = KeyCode::None;
        int number = 0;  // button or finger
        glm::vec2 at{0.0f};
        float seconds = 0;
        float timeout = 30;
    };

    // The script in `path`; nothing (and `error` says why) when it cannot be read.
    static std::optional<InputScript> Load(const std::filesystem::path& path, std::string& error);
    static std::optional<InputScript> Parse(const std::string& text, std::string& error);

    // What the client is asked to do after a frame's steps.
    struct Requests {
        std::vector<std::filesystem::path> screenshots;
        bool quit = false;
        bool measure = false;  // start the frame statistics afresh
        std::string failure;  // set when a wait timed out: the run fails
    };
    // Runs the steps that are due at the engine's current time; the input goes to `input`.
    Requests Advance(Engine& engine, ClientInput& input);
    bool finished() const { return _next >= _steps.size(); }
    // The game's clock was replaced (a replay began or ended): the step under way counts afresh.
    void ClockChanged() { _stepStarted = -1; }

    // The active object whose path from the root ends with `path`, or null.
    static GameObject* FindByPath(const Engine& engine, const std::string& path);

private:
    // Whether the step is done; false keeps the script on it until the next frame.
    bool Run(const Step& step, Engine& engine, ClientInput& input, Requests& requests);

    std::vector<Step> _steps;
    std::size_t _next = 0;
    double _stepStarted = -1;   // game time the current step began
    bool _releasePending = false;  // a tap or click waits one frame before its release
};

}  // namespace zr
