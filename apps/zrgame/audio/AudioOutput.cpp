/*
 * Opens an SDL audio device and feeds it from a callback that mixes the voices and then limits the
 * sum. Update runs on the caller's side and changes the same mixer, so it holds the device lock,
 * which keeps the callback out. Load turns WAV files into samples at the device's rate and
 * remembers each result by file name.
 */
#include "apps/zrgame/audio/AudioOutput.h"

#include <cstring>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace zr {

AudioOutput::AudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("[AudioOutput] No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{}, got{};
    wanted.freq = _rate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &AudioOutput::Callback;
    wanted.userdata = this;
    // Only the frequency may differ from what was asked; SDL converts the rest, so the callback
    // can count on stereo floats.
    _device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (_device == 0) {
        Log::Warning(std::string("[AudioOutput] No sound device: ") + SDL_GetError());
        return;
    }
    // The limiter's release and the clip conversion depend on the real rate, so both wait for it.
    // The device starts paused, and the callback cannot run before they are in place.
    _rate = got.freq;
    _limiter = Limiter(_rate);
    _sync = std::make_unique<AudioSync>([this](const AudioClip& clip) { return Load(clip); }, _rate);
    Log::Info("[AudioOutput] Sound on " + std::string(SDL_GetCurrentAudioDriver()) + " at " + std::to_string(_rate) +
              " Hz");
    SDL_PauseAudioDevice(_device, 0);
}

AudioOutput::~AudioOutput() {
    // Closing comes first: it ends the callback, which uses the mixer and limiter that are
    // destroyed after this body.
    if (_device) SDL_CloseAudioDevice(_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::Callback(void* self, unsigned char* stream, int length) {
    auto* output = static_cast<AudioOutput*>(self);
    auto* samples = reinterpret_cast<float*>(stream);
    // Length is in bytes and a stereo frame takes 8, so 8192 bytes are 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    output->_mixer.Mix(samples, frames);
    output->_limiter.Process(samples, frames);
}

void AudioOutput::Update(const Engine& engine) {
    if (!_device) return;
    // Loading happens under the lock too; clips are short and load once.
    SDL_LockAudioDevice(_device);
    _sync->Update(engine, _mixer);
    SDL_UnlockAudioDevice(_device);
}

std::shared_ptr<const ClipSamples> AudioOutput::Load(const AudioClip& clip) {
    auto it = _clips.find(clip.file());
    if (it != _clips.end()) return it->second;
    // The null entry goes in before any attempt, so each failure below is remembered and a later
    // call returns null without reading or logging again.
    std::shared_ptr<const ClipSamples>& slot = _clips[clip.file()];
    const auto path = clip.file().empty() ? std::nullopt : Resources::Locate(clip.file(), ".wav");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!path || !SDL_LoadWAV(path->c_str(), &spec, &data, &bytes)) {
        Log::Warning("[AudioOutput] Clip \"" + clip.name() + "\" has no playable file \"" + clip.file() + "\"");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, 2, _rate) < 0) {
        Log::Warning("[AudioOutput] Clip \"" + clip.name() + "\" cannot be converted: " + SDL_GetError());
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size, len_mult times
    // the input.
    std::vector<Uint8> buffer(static_cast<std::size_t>(bytes) * static_cast<std::size_t>(cvt.len_mult) + 16);
    std::memcpy(buffer.data(), data, bytes);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed) SDL_ConvertAudio(&cvt);
    auto samples = std::make_shared<ClipSamples>();
    // Without a conversion len_cvt is not the size to use. 1000 bytes of 16-bit mono at the
    // device's rate become 4000 bytes: 1000 floats, 500 frames.
    const auto converted = static_cast<std::size_t>(cvt.needed ? cvt.len_cvt : cvt.len);
    samples->stereo.resize(converted / sizeof(float));
    std::memcpy(samples->stereo.data(), buffer.data(), samples->stereo.size() * sizeof(float));
    slot = samples;
    return slot;
}

}  // namespace zr
