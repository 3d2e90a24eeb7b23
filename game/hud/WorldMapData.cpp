/*
 * Takes the map's origin from its object's position in Awake, so that it is ready when Start hands
 * the component to the mini-map.
 */
#include "game/hud/WorldMapData.h"

#include "engine/assets/FieldReader.h"
#include "game/hud/MiniMap.h"

namespace zr {

void WorldMapData::Deserialize(const FieldReader& in) {
    in.Read("size", size);
    in.Read("picture", picture);
}

void WorldMapData::Awake() { position = transform().position(); }

void WorldMapData::Start() {
    if (MiniMap* map = MiniMap::Instance()) map->SetMapData(*this);
}

}  // namespace zr
