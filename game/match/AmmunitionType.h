// How a gun counts its reserve: whole clips or loose bullets. Shared by the game data (its
// AmmoType switch) and the weapon records.
#pragma once

namespace zr {

enum class AmmunitionType { Clips = 0, Bullets = 1 };

}  // namespace zr
