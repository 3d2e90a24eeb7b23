/*
 * Registers the sound controller and fader under their type names, so the component registry can
 * find them by name.
 */
#include "game/gunplay/audio/AudioTypes.h"

#include "engine/assets/ComponentRegistry.h"
#include "game/gunplay/audio/zr_AudioController.h"
#include "game/gunplay/audio/zr_AudioFader.h"

namespace zr {

void RegisterAudioTypes() {
    ComponentRegistry::Register<zr_AudioController>("zr_AudioController");
    ComponentRegistry::Register<zr_AudioFader>("zr_AudioFader");
}

}  // namespace zr
