// Keeps the mixer playing what the scene's audio sources say: each frame it starts a voice for a
// source whose clip (re)started and for each new one-shot, follows volume, pitch, spatial blend
// (distance and side from the listener), pause and the listener's pause, and stops the voices
// of sources that stopped or went away. The engine keeps the state; this only mirrors it.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <glm/vec3.hpp>

#include "apps/zrgame/audio/AudioMixer.h"
#include "engine/core/Handle.h"

namespace zr {

class AudioClip;
class AudioSource;
class Engine;

class AudioSync {
public:
    using ClipLoader = std::function<std::shared_ptr<const ClipSamples>(const AudioClip&)>;
    // `rate` is the mixer's sample rate, in frames per second.
    AudioSync(ClipLoader loader, int rate) : _load(std::move(loader)), _rate(rate) {}

    struct Ear {
        bool present = false;
        glm::vec3 position{0.0f}, right{1, 0, 0};
    };

    // Brings `mixer` up to the scene's state (call with the mixer locked).
    void Update(const Engine& engine, AudioMixer& mixer);

private:
    struct Tracked {
        Handle<AudioSource> source;
        AudioMixer::VoiceId main = 0;
        std::uint64_t playCount = 0;
        std::uint64_t oneShotsSeen = 0;
        std::vector<std::pair<AudioMixer::VoiceId, float>> oneShots;  // voice, volume scale
        bool seen = false;
    };
    void UpdateSource(const AudioSource& source, Tracked& tracked, AudioMixer& mixer);

    ClipLoader _load;
    int _rate;
    Ear _ear;
    std::unordered_map<const AudioSource*, Tracked> _tracked;
};

}  // namespace zr
