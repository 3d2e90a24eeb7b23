/*
 * Compares the scene's audio sources with what was recorded of them last time and turns the
 * differences into mixer calls. Update finds the listener, passes each source to UpdateSource,
 * then stops and forgets the entries that no source claimed. Restarts and new one-shots are
 * detected by comparing the source's running counters with the copies in Tracked, so the copies
 * must be refreshed on each visit or the same sound would start again.
 */
#include "apps/zrgame/audio/AudioSync.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace zr {
namespace {

using Ear = AudioSync::Ear;

Ear FindEar(const Engine& engine) {
    const AudioListener* listener = engine.FindObjectOfType<AudioListener>();
    if (!listener || !listener->isActiveAndEnabled()) return {};
    return {true, listener->transform().position(), listener->transform().right()};
}

// Gains per ear for a source: the 2D part plays in the middle at full volume; the 3D part falls
// off as min/distance past the near distance, is silent past the far one, and leans to the side.
VoiceSettings Settings(const AudioSource& s, const Ear& ear, float volumeScale) {
    VoiceSettings v;
    float gain = s.effectiveVolume() * volumeScale;
    float pan = 0;
    // Without an active listener there is no distance or side to measure, so the source is treated
    // as fully 2D.
    const float blend = ear.present ? s.spatialBlend() : 0.0f;
    if (blend > 0) {
        const glm::vec3 offset = s.transform().position() - ear.position;
        const float distance = glm::length(offset);
        float falloff = distance <= s.minDistance() ? 1.0f : s.minDistance() / distance;
        if (distance > s.maxDistance()) falloff = 0;
        // Blends between full and distance-reduced gain: with blend 0.5, near distance 1 and
        // distance 4, the falloff is 0.25 and the factor 1 + (0.25 - 1) * 0.5 = 0.625.
        gain *= 1 + (falloff - 1) * blend;
        // A source at the listener's own position has no direction, and dividing by its distance
        // would fail, so it stays centred.
        if (distance > 1e-3f) pan = glm::dot(offset / distance, ear.right) * blend;
    }
    // Panning only lowers the ear facing away: a pan of 0.6 gives left 0.4 and right 1 times the
    // gain, and 0 leaves both at the full gain.
    v.left = gain * std::min(1.0f, 1.0f - pan);
    v.right = gain * std::min(1.0f, 1.0f + pan);
    v.rate = std::max(std::abs(s.pitch()), 0.01f);
    v.loop = s.loop();
    v.paused = AudioListener::pause() && !s.ignoreListenerPause();
    return v;
}

}  // namespace

void AudioSync::Update(const Engine& engine, AudioMixer& mixer) {
    for (auto& [key, tracked] : _tracked) tracked.seen = false;
    _ear = FindEar(engine);
    for (AudioSource* source : engine.FindObjectsOfType<AudioSource>()) {
        auto [it, added] = _tracked.try_emplace(source);
        Tracked& tracked = it->second;
        if (!added && tracked.source.Get() != source) {
            // Another source now lives where a gone one did.
            mixer.Stop(tracked.main);
            for (auto& [voice, scale] : tracked.oneShots) mixer.Stop(voice);
            tracked = {};
        }
        if (!tracked.source) {
            tracked.source = source;
            // One-shots still running when the source is first seen play too.
            tracked.oneShotsSeen = source->oneShotCount() - source->oneShots().size();
        }
        tracked.seen = true;
        UpdateSource(*source, tracked, mixer);
    }
    for (auto it = _tracked.begin(); it != _tracked.end();) {
        if (it->second.seen) {
            ++it;
            continue;
        }
        mixer.Stop(it->second.main);
        for (auto& [voice, scale] : it->second.oneShots) mixer.Stop(voice);
        it = _tracked.erase(it);
    }
}

void AudioSync::UpdateSource(const AudioSource& s, Tracked& tracked, AudioMixer& mixer) {
    const Ear& ear = _ear;
    const bool sounding = s.isPlaying() || s.isPaused();
    if (!sounding) {
        mixer.Stop(tracked.main);
        tracked.main = 0;
    } else if (s.clip()) {
        VoiceSettings settings = Settings(s, ear, 1);
        settings.paused = settings.paused || s.isPaused();
        // A changed count means the source was started again, so the old voice is replaced;
        // otherwise it only follows the settings. The new voice joins at the source's own time:
        // 1.5 s at 48000 Hz starts at frame 72000.
        if (tracked.playCount != s.playCount()) {
            mixer.Stop(tracked.main);
            tracked.main = mixer.Play(_load(*s.clip()), settings, static_cast<double>(s.time()) * _rate);
        } else {
            mixer.Set(tracked.main, settings);
        }
    }
    tracked.playCount = s.playCount();

    // Stop() ends every one-shot; the engine forgets them at once.
    if (s.oneShots().empty() && s.oneShotCount() == tracked.oneShotsSeen) {
        for (auto& [voice, scale] : tracked.oneShots) mixer.Stop(voice);
        tracked.oneShots.clear();
    }
    const auto& history = s.playedOneShots();
    // The new shots are the last entries of the history: 7 played and 5 seen gives the last 2. The
    // cap keeps the start index from going below zero when the history holds fewer than the
    // counter suggests.
    const std::uint64_t fresh = std::min<std::uint64_t>(s.oneShotCount() - tracked.oneShotsSeen, history.size());
    for (std::size_t i = history.size() - fresh; i < history.size(); ++i) {
        const auto& shot = history[i];
        if (!shot.clip) continue;
        const VoiceSettings settings = Settings(s, ear, shot.volumeScale);
        VoiceSettings once = settings;
        // A one-shot ends by reaching the end of its clip in Mix, which a looping voice would
        // never do, so the source's loop setting is overridden.
        once.loop = false;
        if (auto voice = mixer.Play(_load(*shot.clip), once)) tracked.oneShots.emplace_back(voice, shot.volumeScale);
    }
    tracked.oneShotsSeen = s.oneShotCount();
    // Forgets the voices that Mix has dropped at their end; the rest get fresh gains below, each
    // with the volume scale it was started with.
    std::erase_if(tracked.oneShots, [&](const auto& entry) { return !mixer.Playing(entry.first); });
    for (auto& [voice, scale] : tracked.oneShots) {
        VoiceSettings settings = Settings(s, ear, scale);
        settings.loop = false;
        settings.paused = settings.paused || s.isPaused();
        mixer.Set(voice, settings);
    }
}

}  // namespace zr
