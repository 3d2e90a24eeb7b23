// Sound out of the speakers through SDL: opens the default device (SDL's dummy driver where
// there is none), loads each clip's WAV file once, converted to the device's rate and to stereo,
// and mixes on SDL's audio thread what AudioSync keeps in step with the scene every frame,
// through the Limiter.
// Without a device the game runs silent and says so once.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "apps/zrgame/audio/AudioMixer.h"
#include "apps/zrgame/audio/AudioSync.h"
#include "apps/zrgame/audio/Limiter.h"

namespace zr {

class AudioClip;
class Engine;

class AudioOutput {
public:
    AudioOutput();
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    bool open() const { return _device != 0; }
    void Update(const Engine& engine);

    // The clip's samples as the device wants them, or null (logged once) when its file is
    // missing or is not a WAV file.
    std::shared_ptr<const ClipSamples> Load(const AudioClip& clip);

private:
    static void Callback(void* self, unsigned char* stream, int length);

    unsigned _device = 0;
    int _rate = 48000;
    AudioMixer _mixer;
    Limiter _limiter;
    std::unique_ptr<AudioSync> _sync;
    std::unordered_map<std::string, std::shared_ptr<const ClipSamples>> _clips;
};

}  // namespace zr
