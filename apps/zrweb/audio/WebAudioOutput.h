// Sound in the page through Emscripten's OpenAL (Web Audio underneath): the shared mixer fills a
// queue of short buffers each frame, a few frames ahead, and AudioSync keeps it in step with the
// scene as on the desktop. Browsers start sound only after a gesture; Emscripten resumes the
// audio context on the first tap, click or key, so until then the queue plays into silence.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "apps/zrgame/audio/AudioMixer.h"
#include "apps/zrgame/audio/AudioSync.h"

namespace zr {

class AudioClip;
class Engine;

class WebAudioOutput {
public:
    WebAudioOutput();
    ~WebAudioOutput();
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    bool open() const { return _context != nullptr; }
    void Update(const Engine& engine);

private:
    std::shared_ptr<const ClipSamples> Load(const AudioClip& clip);
    void Refill();

    void* _device = nullptr;
    void* _context = nullptr;
    unsigned _source = 0;
    std::vector<unsigned> _free;  // buffers not queued
    int _rate = 44100;
    AudioMixer _mixer;
    std::unique_ptr<AudioSync> _sync;
    std::unordered_map<std::string, std::shared_ptr<const ClipSamples>> _clips;
    std::vector<float> _mix;
    std::vector<short> _pcm;
};

}  // namespace zr
