#pragma once

namespace zr {

// Registers the component types of bot health and of the free-for-all and team-match rules.
void RegisterModesTypes();

}  // namespace zr
