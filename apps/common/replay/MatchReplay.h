// A match kept as its start and the player's inputs: everything a fresh engine needs to play
// it again exactly (the build and data it was played on, the battle and its seed, the
// configuration and profile values the match reads, the frame clock where it began, the input
// held at that moment) and then, frame by frame (1/60 s), the raw device events and the few
// things the app itself decides (whether the game has the pointer, the screen size).
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/InputEvent.h"
#include "game/match/GameMode.h"
#include "game/match/MatchEndData.h"

namespace zr {

struct MatchReplay {
    static constexpr int kFormatVersion = 1;

    // What the app decides per frame rather than the devices.
    struct Controls {
        bool playing = true;  // the gun reads its keys (the kit's cursor lock)
        bool look = true;     // the mouse turns the view
        glm::ivec2 screen{1280, 720};
        bool operator==(const Controls&) const = default;
    };

    // Configuration values the match reads, as they stood when it began.
    struct Config {
        int matchSeconds = 600;  // the game data's match time
        int goal = 0;            // the mode's kill goal
        float tweakCoefficient = 4, tweakZoneWidth = 4, stickingCoefficient = 10, maxAimSpeed = 1,
              extraAimDistance = 0;
        float defaultSensitivity = 2, defaultSensitivityAim = 1;  // already for the platform
        float botDamage = 1;
        bool operator==(const Config&) const = default;
    };

    // The frame clock at the moment the map began to load.
    struct Clock {
        double time = 0, unscaledTime = 0, realtimeSinceStartup = 0, fixedTime = 0;
        std::int64_t frameCount = 0;
        float timeScale = 1, deltaTime = 0, unscaledDeltaTime = 0;
        bool operator==(const Clock&) const = default;
    };

    struct ProfileValue {
        using Value = std::variant<int, float, std::string>;
        std::string key;
        Value value;
        bool operator==(const ProfileValue&) const = default;
    };

    struct Frame {
        std::optional<Controls> controls;  // when they changed at this frame
        std::vector<InputEvent> events;
        bool operator==(const Frame&) const = default;
    };

    // How the match ended, to tell whether a replay went the same way.
    struct Outcome {
        MatchEndReason reason = MatchEndReason::Time;
        bool won = false;
        int kills = 0, deaths = 0, score = 0;
        double playedSeconds = 0;
        bool operator==(const Outcome&) const = default;
    };

    std::string buildId;
    std::string dataHash;

    GameMode mode = GameMode::FFA;
    int map = 0;
    int mission = -1;
    bool valiant = false;
    bool mobile = false;
    std::uint32_t seed = 1;     // the run's seed, as it was given
    std::string random;         // the state of the game's random numbers at the start
    int number = 1, count = 1;  // which match of how many a run played
    std::string label;          // how the run told this play apart (", mobile, assists on")

    Config config;
    Clock clock;
    std::string language;
    std::vector<ProfileValue> profile;
    Controls controls;             // at the start
    std::vector<InputEvent> held;  // keys, buttons, pointer and fingers down at the start
    std::vector<Frame> frames;     // frame i is the i-th after the start; the last one ends the match
    std::vector<int> killFrames;   // frames in which someone was killed
    Outcome outcome;

    bool operator==(const MatchReplay&) const = default;
};

}  // namespace zr
