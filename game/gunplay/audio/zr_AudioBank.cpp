/*
 * Loads a list of named sounds from serialized fields and looks them up by name or index.
 */
#include "game/gunplay/audio/zr_AudioBank.h"

#include "engine/assets/FieldReader.h"

namespace zr {

void zr_AudioBank::Deserialize(const FieldReader& in) {
    AudioBank.clear();
    for (const FieldReader& entry : in.Array("AudioBank")) {
        AudioInfo& info = AudioBank.emplace_back();
        entry.Read("Name", info.Name);
        std::string clip;
        // An entry with no clip name stays in the list, so the indices of later entries do not
        // shift.
        if (entry.Read("Clip", clip) && !clip.empty()) info.Clip = AudioClip::Load(clip);
        entry.Read("Volume", info.Volume);
        entry.Read("SpacialAudio", info.SpacialAudio);
        entry.Read("Loop", info.Loop);
    }
}

const zr_AudioBank::AudioInfo* zr_AudioBank::GetAudioInfo(std::string_view name) const {
    // The first match wins when names repeat. The pointer is valid until Deserialize refills the
    // list.
    for (const AudioInfo& info : AudioBank)
        if (info.Name == name) return &info;
    return nullptr;
}

const zr_AudioBank::AudioInfo* zr_AudioBank::GetAudioInfo(int index) const {
    if (index < 0 || index >= static_cast<int>(AudioBank.size())) return nullptr;
    return &AudioBank[static_cast<std::size_t>(index)];
}

}  // namespace zr
