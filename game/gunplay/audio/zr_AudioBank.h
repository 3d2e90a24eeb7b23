// A named list of the menu's sounds: each entry a clip with its volume, whether it is heard in
// space and whether it loops. A data asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace zr {

class FieldReader;

class zr_AudioBank {
public:
    struct AudioInfo {
        std::string Name;
        std::shared_ptr<const AudioClip> Clip;
        float Volume = 0.9f;
        bool SpacialAudio = false;
        bool Loop = false;
    };

    std::vector<AudioInfo> AudioBank;

    // The first entry named exactly `name`, or null.
    const AudioInfo* GetAudioInfo(std::string_view name) const;
    // The entry at `index`, or null outside the list.
    const AudioInfo* GetAudioInfo(int index) const;

    // {"AudioBank": [{"Name", "Clip" (a clip name), "Volume", "SpacialAudio", "Loop"}]}.
    void Deserialize(const FieldReader& in);
};

}  // namespace zr
