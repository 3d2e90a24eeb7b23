/*
 * Reads a bot gun's attachment points, sounds and placement from its template record, loading the
 * clips by name.
 */
#include "game/bots/BotWeapon.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/render/ParticleSystem.h"

namespace zr {

void BotWeapon::Deserialize(const FieldReader& in) {
    in.Ref("FirePoint", FirePoint);
    in.Ref("LeftHandPoint", LeftHandPoint);
    in.Ref("MuzzleFlash", MuzzleFlash);
    std::string fire;
    if (in.Read("FireSound", fire) && !fire.empty()) FireSound = AudioClip::Load(fire);
    std::vector<std::string> reloads;
    in.Read("ReloadSounds", reloads);
    // A clip that fails to load is skipped, so the reload routine can ask every entry for its
    // length without a null check.
    for (const std::string& name : reloads)
        if (auto clip = AudioClip::Load(name)) ReloadSounds.push_back(std::move(clip));
    in.Read("Position", Position);
    in.Read("Rotation", Rotation);
}

}  // namespace zr
