// Makes the mission components known by name and gives the mission bots manager the spawn
// points of the match scene.
#pragma once

namespace zr {
void RegisterMissionsTypes();
}
