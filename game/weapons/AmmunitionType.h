// How a gun counts its reserve: whole magazines or loose bullets.
#pragma once

namespace zr {

enum class AmmunitionType { Clips = 0, Bullets = 1 };

}  // namespace zr
