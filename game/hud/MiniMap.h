// The match's mini-map: the map's picture under a frame, scrolling so that the player stays in
// the middle, with an icon for the player and for every living bot (enemies in the enemy
// colour). Icons keep their size when the map is zoomed (the content's scale) and turn with
// their objects' heading. The last one made is the one objects register with.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/mat2x2.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class MiniMapIcon;
class MiniMapWorldObject;
class RectTransform;
class WorldMapData;

class MiniMap : public Component {
public:
    static MiniMap* Instance();

    Handle<RectTransform> contentRectTransform;  // the map's picture; the icons go under it
    std::string miniMapIconTemplate;             // prefab of an icon
    float unitsPerMetre = 4;                      // the picture's size on the canvas per metre of map

    // Builds the world-to-map scale for `map` and puts its picture in the content.
    void SetMapData(WorldMapData& map);
    // (world x − origin x, world z − origin z) on the map, in the content's own units.
    glm::vec2 WorldPositionToMap(const glm::vec3& world) const;

    // A new icon for `object` (its colour, picture, label and size); the player's is remembered.
    void RegisterMapObject(MiniMapWorldObject& object);
    // Its icon goes at once.
    void RemoveMapObject(MiniMapWorldObject& object);

    MiniMapIcon* IconOf(const MiniMapWorldObject& object) const;
    const glm::vec4& redTeamColor() const { return _redTeamColor; }
    std::size_t iconCount() const { return _miniMapWorldObjectsLookup.size(); }

    // Fields: "contentRectTransform" (path), "miniMapIconTemplate" (prefab path),
    // "_redTeamColor", "unitsPerMetre".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void PlaceIcon(const MiniMapWorldObject& object, MiniMapIcon& icon, float contentScale) const;
    void CentreOnPlayer(float contentScale);

    glm::vec4 _redTeamColor{0.9f, 0.15f, 0.1f, 1.0f};
    glm::mat2 _transformationMatrix{1.0f};
    Handle<MiniMapIcon> _playerMiniMapIcon;
    Handle<WorldMapData> _mapData;
    std::vector<std::pair<Handle<MiniMapWorldObject>, Handle<MiniMapIcon>>> _miniMapWorldObjectsLookup;
};

}  // namespace zr
