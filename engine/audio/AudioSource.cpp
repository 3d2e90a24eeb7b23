/*
 * Moves a playback clock for one main clip and a list of one-shots, without producing any sound
 * itself. Play and PlayDelayed arm the main clip, PlayOneShot appends to the list, and Update then
 * advances both by real frame time scaled by the pitch. _playing, _paused, _time and _delay
 * together describe the main clip, and _paused is only set while _playing is. Disabling the source
 * ends both kinds of playback through Stop.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace zr {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    // Setting the same clip again leaves playback running where it is.
    if (clip == _clip) return;
    _clip = std::move(clip);
    _playing = false;
    _paused = false;
    _time = 0;
}

void AudioSource::SetVolume(float volume) { _volume = std::clamp(volume, 0.0f, 1.0f); }
void AudioSource::SetPitch(float pitch) { _pitch = std::clamp(pitch, -3.0f, 3.0f); }
void AudioSource::SetSpatialBlend(float blend) { _spatialBlend = std::clamp(blend, 0.0f, 1.0f); }
void AudioSource::SetSpread(float degrees) { _spread = std::clamp(degrees, 0.0f, 360.0f); }

void AudioSource::Play() { PlayDelayed(0); }

void AudioSource::PlayDelayed(float seconds) {
    if (!_clip) return;
    _playing = true;
    _paused = false;
    _time = 0;
    _delay = std::max(seconds, 0.0f);
    ++_playCount;
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("[AudioSource::PlayOneShot] PlayOneShot was called with a null AudioClip on '" + name() + "'");
        return;
    }
    OneShot shot{std::move(clip), volumeScale, 0};
    // The history gets its own copy, so its elapsed stays 0 while the copy in _oneShots advances.
    // At 33 entries the oldest is dropped.
    _history.push_back(shot);
    if (_history.size() > kOneShotHistory) _history.pop_front();
    _oneShots.push_back(std::move(shot));
    ++_oneShotCount;
}

void AudioSource::Stop() {
    _playing = false;
    _paused = false;
    _time = 0;
    _delay = 0;
    _oneShots.clear();
}

void AudioSource::Pause() {
    if (_playing) _paused = true;
}

void AudioSource::UnPause() { _paused = false; }

void AudioSource::SetTime(float seconds) {
    float length = _clip ? _clip->length() : 0.0f;
    _time = std::clamp(seconds, 0.0f, length);
}

float AudioSource::effectiveVolume() const { return _mute ? 0.0f : _volume * AudioListener::volume(); }

AudioSource* AudioSource::PlayClipAtPoint(std::shared_ptr<const AudioClip> clip, const glm::vec3& position,
                                          float volume) {
    if (!clip) return nullptr;
    GameObject* object = GameObject::Create("One shot audio");
    object->transform().SetPosition(position);
    // The new source has no clip yet, so _playOnAwake cannot start it during AddComponent, and the
    // Play below is the only one counted.
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->SetSpatialBlend(1);
    source->SetVolume(volume);
    source->_destroyWhenDone = true;
    source->Play();
    return source;
}

void AudioSource::OnEnable() {
    if (_playOnAwake && _clip) Play();
}

void AudioSource::OnDisable() {
    // A disabled source falls silent, like one whose object was switched off.
    Stop();
}

void AudioSource::Update() {
    if (AudioListener::pause() && !_ignoreListenerPause) return;
    // Sound follows the wall clock, not the game's time scale.
    float dt = Time::unscaledDeltaTime() * std::abs(_pitch);
    Advance(dt);
    AdvanceOneShots(dt);
    if (_destroyWhenDone && !_playing && _oneShots.empty()) Object::Destroy(&gameObject());
}

void AudioSource::Advance(float dt) {
    if (!_playing || _paused || !_clip) return;
    if (_delay > 0) {
        // The pitch does not stretch the wait.
        _delay -= Time::unscaledDeltaTime();
        if (_delay > 0) return;
        // Only the part of the frame past the wait counts as playback. With 0.1 s of delay left, a
        // 0.25 s frame and a pitch of 2, _delay falls to -0.15 and dt becomes 0.3.
        dt = -_delay * std::abs(_pitch);
        _delay = 0;
    }
    const float length = _clip->length();
    _time += dt;
    if (_time < length) return;
    // The remainder carries over: at length 2, a time of 2.5 wraps to 0.5. A clip of length 0 ends
    // even when looping, as fmod by 0 gives NaN.
    if (_loop && length > 0) {
        _time = std::fmod(_time, length);
    } else {
        _playing = false;
        _time = 0;
    }
}

void AudioSource::AdvanceOneShots(float dt) {
    if (_paused) return;
    for (OneShot& shot : _oneShots) shot.elapsed += dt;
    std::erase_if(_oneShots, [](const OneShot& s) { return s.elapsed >= s.clip->length(); });
}

void AudioSource::Deserialize(const FieldReader& in) {
    if (std::string clipName; in.Read("clip", clipName) && !clipName.empty()) _clip = AudioClip::Load(clipName);
    // Values are read straight into the field and then passed through the setter to be clamped, so
    // 1.5 in the data ends as volume 1.
    if (in.Read("volume", _volume)) SetVolume(_volume);
    if (in.Read("pitch", _pitch)) SetPitch(_pitch);
    if (in.Read("spatialBlend", _spatialBlend)) SetSpatialBlend(_spatialBlend);
    if (in.Read("spread", _spread)) SetSpread(_spread);
    in.Read("minDistance", _minDistance);
    in.Read("maxDistance", _maxDistance);
    in.Read("priority", _priority);
    in.Read("loop", _loop);
    in.Read("playOnAwake", _playOnAwake);
    in.Read("mute", _mute);
    in.Read("ignoreListenerPause", _ignoreListenerPause);
}

}  // namespace zr
