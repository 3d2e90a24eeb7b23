// Makes the recoil and camera-effect types known to prefabs, scenes and data assets by name.
#pragma once

namespace zr {
void RegisterRecoilTypes();
}
