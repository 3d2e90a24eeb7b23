/*
 * Plays the game's mix through one OpenAL source fed by a fixed set of recycled buffers. Each
 * Update brings the mixer in line with the engine, then refills whatever buffers have finished
 * playing. Clips are decoded on request and cached by file name. Without an audio context _context
 * stays null, and updating and destruction do nothing.
 */
#include "apps/zrweb/audio/WebAudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "apps/zrweb/audio/WavFile.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

constexpr int kBufferFrames = 1024;  // about 23 ms at 44.1 kHz
// Together 6144 frames, about 139 ms at 44.1 kHz, which is also roughly how long newly mixed sound
// can wait behind the queue.
constexpr int kBuffers = 6;          // queued ahead: covers a slow frame or two

}  // namespace

WebAudioOutput::WebAudioOutput() {
    ALCdevice* device = alcOpenDevice(nullptr);
    ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
    if (!context) {
        Log::Warning("[AudioOutput] No sound: the browser gave no audio context");
        if (device) alcCloseDevice(device);
        return;
    }
    _device = device;
    _context = context;
    alcMakeContextCurrent(context);
    ALCint rate = 0;
    alcGetIntegerv(device, ALC_FREQUENCY, 1, &rate);
    // Clips are decoded and buffers filled at the device's own rate; the 44100 default stays if it
    // reports none.
    if (rate > 0) _rate = rate;
    alGenSources(1, &_source);
    // Every buffer starts out free, so the first Refill fills the whole queue.
    _free.resize(kBuffers);
    alGenBuffers(kBuffers, _free.data());
    _mix.resize(kBufferFrames * 2);
    _pcm.resize(kBufferFrames * 2);
    _sync = std::make_unique<AudioSync>([this](const AudioClip& clip) { return Load(clip); }, _rate);
    Log::Info("[AudioOutput] Sound on Web Audio at " + std::to_string(_rate) + " Hz");
}

WebAudioOutput::~WebAudioOutput() {
    if (!_context) return;
    alSourceStop(_source);
    // Detaches the queued buffers before the source goes. The context must then stop being current
    // before it is destroyed, and the device closes last.
    alSourcei(_source, AL_BUFFER, 0);
    alDeleteSources(1, &_source);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(_context));
    alcCloseDevice(static_cast<ALCdevice*>(_device));
}

void WebAudioOutput::Update(const Engine& engine) {
    if (!_context) return;
    // Syncing comes first so that this frame's changes are in the buffers mixed right after.
    _sync->Update(engine, _mixer);
    Refill();
}

void WebAudioOutput::Refill() {
    ALint processed = 0;
    alGetSourcei(_source, AL_BUFFERS_PROCESSED, &processed);
    while (processed-- > 0) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(_source, 1, &buffer);
        _free.push_back(buffer);
    }
    while (!_free.empty()) {
        const ALuint buffer = _free.back();
        _free.pop_back();
        _mixer.Mix(_mix.data(), kBufferFrames);
        // Samples beyond full scale are clamped, as 1.5 times 32767 would not fit a short.
        std::transform(_mix.begin(), _mix.end(), _pcm.begin(),
                       [](float s) { return static_cast<short>(std::clamp(s, -1.0f, 1.0f) * 32767.0f); });
        // alBufferData copies the samples, so _pcm can be reused for the next buffer.
        alBufferData(buffer, AL_FORMAT_STEREO16, _pcm.data(),
                     static_cast<ALsizei>(_pcm.size() * sizeof(short)), _rate);
        alSourceQueueBuffers(_source, 1, &buffer);
    }
    ALint state = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    // Starved (a frame slower than the queue) or not started yet: play what is queued.
    if (state != AL_PLAYING) alSourcePlay(_source);
}

std::shared_ptr<const ClipSamples> WebAudioOutput::Load(const AudioClip& clip) {
    auto it = _clips.find(clip.file());
    if (it != _clips.end()) return it->second;
    // Puts a null entry in the cache before trying. A failed clip keeps it, so later requests
    // return null without reading the disk or warning again.
    std::shared_ptr<const ClipSamples>& slot = _clips[clip.file()];
    const auto path = clip.file().empty() ? std::nullopt : Resources::Locate(clip.file(), ".wav");
    std::ifstream in(path ? *path : std::filesystem::path(), std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(in), {});
    std::string error = "missing";
    // The error text stays "missing" unless the file opens and Decode replaces it.
    std::optional<ClipSamples> samples = path && in ? WavFile::Decode(bytes, _rate, error) : std::nullopt;
    if (!samples) {
        Log::Warning("[AudioOutput] Clip \"" + clip.name() + "\" has no playable file \"" + clip.file() +
                     "\": " + error);
        return nullptr;
    }
    slot = std::make_shared<ClipSamples>(std::move(*samples));
    return slot;
}

}  // namespace zr
