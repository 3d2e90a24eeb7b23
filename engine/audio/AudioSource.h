// A sound emitter on a game object: one main clip (Play/Stop/Pause, optionally looping) and any
// number of overlapping one-shots. Headless runs keep the state only: the playback clock moves
// with real frame time (at |pitch|), a clip that does not loop stops at its end, and one-shots
// are recorded so tests and the client can see what was played.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class AudioSource : public Component {
public:
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volumeScale = 1;
        float elapsed = 0;  // seconds of playback so far
    };
    // How many finished or running one-shots `playedOneShots` remembers.
    static constexpr std::size_t kOneShotHistory = 32;

    const std::shared_ptr<const AudioClip>& clip() const { return _clip; }
    // Changing the clip stops the one playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float volume() const { return _volume; }
    void SetVolume(float volume);  // 0 to 1
    float pitch() const { return _pitch; }
    void SetPitch(float pitch);  // -3 to 3
    float spatialBlend() const { return _spatialBlend; }
    void SetSpatialBlend(float blend);  // 0 (2D) to 1 (3D)
    float spread() const { return _spread; }
    void SetSpread(float degrees);  // 0 to 360
    float minDistance() const { return _minDistance; }
    void SetMinDistance(float metres) { _minDistance = metres; }
    float maxDistance() const { return _maxDistance; }
    void SetMaxDistance(float metres) { _maxDistance = metres; }
    int priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    bool playOnAwake() const { return _playOnAwake; }
    void SetPlayOnAwake(bool play) { _playOnAwake = play; }
    bool mute() const { return _mute; }
    void SetMute(bool mute) { _mute = mute; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void SetIgnoreListenerPause(bool ignore) { _ignoreListenerPause = ignore; }

    // Starts the clip from the beginning (nothing without a clip).
    void Play();
    // Starts the clip after `seconds`; isPlaying is true during the wait.
    void PlayDelayed(float seconds);
    // Plays `clip` over whatever else plays, at volume × volumeScale. A null clip is logged.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops the clip and every one-shot.
    void Stop();
    void Pause();
    void UnPause();

    bool isPlaying() const { return _playing && !_paused; }
    bool isPaused() const { return _playing && _paused; }
    // Seconds into the clip.
    float time() const { return _time; }
    void SetTime(float seconds);
    // Counts Play calls, so a poller (the client) can tell a restart from a continuation.
    std::uint64_t playCount() const { return _playCount; }

    const std::vector<OneShot>& oneShots() const { return _oneShots; }
    const std::deque<OneShot>& playedOneShots() const { return _history; }
    std::uint64_t oneShotCount() const { return _oneShotCount; }

    // Loudness after mute and the listener's volume.
    float effectiveVolume() const;

    // Plays `clip` from a new object at `position` that removes itself when the clip ends.
    static AudioSource* PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const glm::vec3& position,
                                        float volume = 1);

    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void Advance(float dt);
    void AdvanceOneShots(float dt);

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1, _pitch = 1, _spatialBlend = 0, _spread = 0;
    float _minDistance = 1, _maxDistance = 500;
    int _priority = 128;
    bool _loop = false, _playOnAwake = true, _mute = false, _ignoreListenerPause = false;

    bool _playing = false, _paused = false;
    float _time = 0, _delay = 0;
    bool _destroyWhenDone = false;
    std::uint64_t _playCount = 0, _oneShotCount = 0;
    std::vector<OneShot> _oneShots;
    std::deque<OneShot> _history;
};

}  // namespace zr
