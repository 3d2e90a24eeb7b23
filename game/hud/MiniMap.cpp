/*
 * Turns world positions into icon places on a map picture that scrolls under the player.
 * SetMapData sizes the content and derives the scale from metres to map units; RegisterMapObject
 * makes an icon for a tracked object and stores the pair. LateUpdate then places every live pair
 * and shifts the content by the player's icon. Icons are children of the content, so one shift
 * moves them all with the picture.
 */
#include "game/hud/MiniMap.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/MiniMapIcon.h"
#include "game/hud/MiniMapWorldObject.h"
#include "game/hud/WorldMapData.h"

namespace zr {
namespace {

Handle<MiniMap>& InstanceSlot() {
    static Handle<MiniMap> slot;
    return slot;
}

// The heading of an object facing `forward`: its turn about the vertical axis, degrees.
float Heading(const glm::vec3& forward) {
    // With x as the first argument, facing +z is 0 degrees and facing +x is 90.
    return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

MiniMap* MiniMap::Instance() { return InstanceSlot().Get(); }

void MiniMap::Deserialize(const FieldReader& in) {
    in.Ref("contentRectTransform", contentRectTransform);
    in.Read("miniMapIconTemplate", miniMapIconTemplate);
    in.Read("_redTeamColor", _redTeamColor);
    in.Read("unitsPerMetre", unitsPerMetre);
}

void MiniMap::Awake() { InstanceSlot() = this; }

void MiniMap::Start() {
    // A map scene that started before the interface was made hands its data over here.
    if (!_mapData)
        if (WorldMapData* map = Engine::Current().FindObjectOfType<WorldMapData>()) SetMapData(*map);
}

void MiniMap::OnDestroy() {
    if (InstanceSlot() == this) InstanceSlot().Reset();
}

void MiniMap::SetMapData(WorldMapData& map) {
    // Stored before the content is checked, so WorldPositionToMap has the map's origin even when
    // there is no content to size.
    _mapData = &map;
    RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    // A map of 200 by 100 metres at 2 units per metre gives a content of 400 by 200.
    content->SetSizeDelta(map.size * unitsPerMetre);
    if (Image* picture = content->GetComponent<Image>(); picture && !map.picture.empty()) picture->SetSprite(map.picture);
    // The size is read back, not taken from the request, so icons follow the rectangle the content
    // really has.
    const glm::vec2 contentSize = content->rect().size;
    // Only the diagonal is filled: each axis scales by itself. A map size of 0 gives scale 0,
    // which puts icons at the origin on that axis instead of dividing by zero.
    _transformationMatrix = glm::mat2(map.size.x > 0 ? contentSize.x / map.size.x : 0.0f, 0.0f, 0.0f,
                                      map.size.y > 0 ? contentSize.y / map.size.y : 0.0f);
}

glm::vec2 MiniMap::WorldPositionToMap(const glm::vec3& world) const {
    const WorldMapData* map = _mapData.Get();
    const glm::vec3 origin = map ? map->position : glm::vec3(0.0f);
    // Height is dropped and world z becomes map y. With the origin at (100, 0, 50) and scale 2,
    // the point (110, 7, 45) lands on (20, -10).
    return _transformationMatrix * glm::vec2(world.x - origin.x, world.z - origin.z);
}

void MiniMap::RegisterMapObject(MiniMapWorldObject& object) {
    RectTransform* content = contentRectTransform.Get();
    GameObject* made = content ? Resources::Instantiate(miniMapIconTemplate, &content->transform()) : nullptr;
    MiniMapIcon* icon = made ? made->GetComponent<MiniMapIcon>() : nullptr;
    // Reached with no content, a template that could not be made, or one without a MiniMapIcon; in
    // the last case the useless copy is destroyed.
    if (!icon) {
        Log::Error("[MiniMap::RegisterMapObject] No icon template \"" + miniMapIconTemplate + "\"");
        if (made) Object::Destroy(made);
        return;
    }
    if (zr::Image* image = icon->Image.Get()) {
        image->SetSprite(object.Icon);
        image->SetColor(object.isTeamMate() ? object.IconColor : _redTeamColor);
    }
    if (Label* label = icon->Text.Get()) {
        label->SetText(object.Text);
        label->SetFontSize(object.TextSize);
        label->gameObject().SetActive(!object.Text.empty());
    }
    made->transform().SetLocalScale(object.transform().lossyScale() * object.scale);
    // If several objects are marked as the player, the map follows the one registered last.
    if (object.isPlayer) _playerMiniMapIcon = icon;
    _miniMapWorldObjectsLookup.emplace_back(&object, icon);
    // Placed at once, so the icon does not sit at the template's position until the next
    // LateUpdate.
    PlaceIcon(object, *icon, content->transform().localScale().x);
}

void MiniMap::RemoveMapObject(MiniMapWorldObject& object) {
    auto& lookup = _miniMapWorldObjectsLookup;
    const auto entry = std::find_if(lookup.begin(), lookup.end(), [&](const auto& e) { return e.first == &object; });
    // Removing an object that was never registered, or was already removed, does nothing.
    if (entry == lookup.end()) return;
    if (MiniMapIcon* icon = entry->second.Get()) Object::Destroy(&icon->gameObject());
    lookup.erase(entry);
}

MiniMapIcon* MiniMap::IconOf(const MiniMapWorldObject& object) const {
    for (const auto& [tracked, icon] : _miniMapWorldObjectsLookup)
        if (tracked == &object) return icon.Get();
    return nullptr;
}

void MiniMap::LateUpdate() {
    const RectTransform* content = contentRectTransform.Get();
    if (!content) return;
    // Only x is read, so the zoom is taken to be the same on both axes.
    const float contentScale = content->transform().localScale().x;
    for (const auto& [object, icon] : _miniMapWorldObjectsLookup)
        if (object && icon) PlaceIcon(*object, *icon, contentScale);
    // Must follow the loop: it reads the position just given to the player's icon, and would
    // otherwise trail by a frame.
    CentreOnPlayer(contentScale);
}

void MiniMap::PlaceIcon(const MiniMapWorldObject& object, MiniMapIcon& icon, float contentScale) const {
    if (RectTransform* place = icon.RectTransform.Get()) place->SetAnchoredPosition(WorldPositionToMap(object.transform().position()));
    RectTransform* picture = icon.IconRectTransform.Get();
    if (!picture) return;
    // Placed every frame, the picture is turned and scaled only when its object's heading or
    // the map's zoom changed (a standing bot's icon, a still map: no work).
    Transform& turning = picture->transform();
    const glm::vec3 forward = object.transform().forward();
    if (forward != icon.placedForward) {
        icon.placedForward = forward;
        // Headings grow clockwise seen from above, while a positive turn about z is anticlockwise,
        // hence the minus: heading 90 becomes -90 and the picture points right.
        turning.SetLocalRotation(glm::angleAxis(glm::radians(-Heading(forward)), glm::vec3(0, 0, 1)));
    }
    // Cancels the zoom so icons keep their size on screen: at zoom 2 the picture is scaled by 0.5.
    // A zoom of 0 falls back to 1.
    const float inverse = contentScale != 0 ? 1.0f / contentScale : 1.0f;
    const glm::vec3 scale{inverse, inverse, 1.0f};
    if (turning.localScale() != scale) turning.SetLocalScale(scale);
}

void MiniMap::CentreOnPlayer(float contentScale) {
    const MiniMapIcon* player = _playerMiniMapIcon.Get();
    // Used without a null check below, because LateUpdate has already returned when the content is
    // missing.
    RectTransform* content = contentRectTransform.Get();
    const RectTransform* place = player ? player->RectTransform.Get() : nullptr;
    // The icon's place is in unzoomed content units, so it is multiplied by the zoom: an icon at
    // (20, -10) under zoom 2 moves the content to (-40, 20).
    if (place) content->SetAnchoredPosition(-place->anchoredPosition() * contentScale);
}

}  // namespace zr
