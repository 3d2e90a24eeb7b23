/*
 * Finds named clips in one shared table asset, or makes them in code from a name and a length.
 * Load asks Resources for the table, whose entries are filled through AudioClip::Deserialize, and
 * then searches it by name. Both ways of making a clip raise a negative length to 0.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <vector>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace zr {
namespace {

// The clip table as a data asset; Resources caches it, so it is read once.
struct AudioClipTable {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    void Deserialize(const FieldReader& in) {
        for (const FieldReader& entry : in.Array("clips")) {
            auto clip = std::make_shared<AudioClip>();
            clip->Deserialize(entry);
            // Load matches on the name alone, so an entry without one would be of no use in the
            // table.
            if (clip->name().empty()) {
                Log::Error("[AudioClip] " + entry.Describe("name") + " is missing; clip skipped");
                continue;
            }
            clips.push_back(std::move(clip));
        }
    }
};

}  // namespace

AudioClip::AudioClip(std::string name, float length) : _name(std::move(name)), _length(std::max(length, 0.0f)) {}

std::shared_ptr<const AudioClip> AudioClip::Create(std::string name, float length) {
    return std::make_shared<const AudioClip>(std::move(name), length);
}

// The search is linear, and the first of two equal names wins. A table that fails to load ends in
// the same warning and null as an unknown name.
std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    if (auto table = Resources::Load<AudioClipTable>(TablePath))
        for (auto& clip : table->clips)
            if (clip->name() == name) return clip;
    Log::Warning("[AudioClip::Load] No audio clip named '" + std::string(name) + "'");
    return nullptr;
}

void AudioClip::Deserialize(const FieldReader& in) {
    in.Read("name", _name);
    if (in.Read("length", _length)) _length = std::max(_length, 0.0f);
    in.Read("file", _file);
    in.Read("frequency", _frequency);
    in.Read("channels", _channels);
}

}  // namespace zr
