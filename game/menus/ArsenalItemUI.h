// One row of the arsenal's list (also the two equipped-slot widgets): icon, name, tier colour,
// price or where the weapon comes from, the parts progress and the selected and equipped marks.
#pragma once

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/menus/ArsenalItemData.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;

class ArsenalItemUI : public Component {
public:
    static constexpr glm::vec4 CommonColor{0.6667f, 0.6667f, 0.6667f, 1.0f};
    static constexpr glm::vec4 RareColor{0.6588f, 0.4392f, 0.8314f, 1.0f};
    static constexpr glm::vec4 LegendaryColor{0.9686f, 0.6980f, 0.1804f, 1.0f};
    // Tier 3 is legendary, 2 rare, any other common.
    static glm::vec4 GetColor(int tier);

    Event<int> OnWeaponClicked;

    // A row of the list.
    void Fill(const ArsenalItemData& data);
    // Tier colour, parts and price from the data given to Fill.
    void UpdateInfo();
    // An equipped-slot widget.
    void Fill(const InventoryItem& item);
    void SetParts(int count, int maxCount);
    void SetSelected(bool selected);
    void SetEquipped(bool equipped);
    int weaponId() const { return _data.weaponInfo ? _data.id() : -1; }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    void SetTierColor(int tier);

    Handle<Image> icon;
    Handle<Image> equiped;
    Handle<GameObject> selected;
    Handle<Label> itemName;
    Handle<Label> priceLabel;
    Handle<GameObject> priceIcon;
    Handle<Image> background;
    Handle<GameObject> progressPart;
    Handle<GameObject> canUpgradeBar;
    Handle<Image> progressFill;
    Handle<Label> progressText;
    Handle<Button> _button;
    ArsenalItemData _data;
    Subscription _tap;
};

}  // namespace zr
