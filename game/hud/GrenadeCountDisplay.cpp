/*
 * Shows the inventory's launcher rounds, read on waking and again at each ConsumableUpdated.
 */
#include "game/hud/GrenadeCountDisplay.h"

#include <string>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/profile/InventorySystem.h"

namespace zr {

void GrenadeCountDisplay::Deserialize(const FieldReader& in) {
    in.Ref("_count", _count);
    in.Ref("_group", _group);
}

void GrenadeCountDisplay::Awake() {
    _changed = InventorySystem::Instance().ConsumableUpdated.Scoped([this] { Refresh(); });
    // The subscription reports later changes only, so the starting count is read here.
    Refresh();
}

void GrenadeCountDisplay::Refresh() {
    const int rounds = InventorySystem::Instance().MGLItemsCount();
    if (Label* count = _count.Get()) count->SetText("x" + std::to_string(rounds));
    // With 3 rounds the label reads x3; at 0 it becomes x0 inside a hidden group.
    if (GameObject* group = _group.Get()) group->SetActive(rounds > 0);
}

}  // namespace zr
