// The menu's background music: one looping source at the player's background volume. The
// options window turns it up or down while its slider moves.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class AudioSource;
class FieldReader;

class AudioController : public Component {
public:
    // The scene's controller, or null.
    static AudioController* Instance();

    // Starts the music (if it is not playing) at the stored background volume.
    void PlayMusic();
    void SetMusicVolume(float volume);

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Handle<AudioSource> _music;
};

}  // namespace zr
