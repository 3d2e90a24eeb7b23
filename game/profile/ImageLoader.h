// Icons of granted items for the menus: a weapon (or its parts) shows the weapon's icon, every
// other kind the sprite this scene component lists for it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/match/RewardItem.h"

namespace zr {

class FieldReader;

class ImageLoader : public Component {
public:
    struct RewardIcon {
        ItemType type = ItemType::Coins;
        std::string sprite;  // sprite resource name
    };

    // The scene's icon provider, or null.
    static ImageLoader* Instance();
    // The icon of (type, id); empty when the kind has none (or no provider is in the scene).
    static std::string GetIcon(ItemType type, int id);

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<RewardIcon> _rewardIcons;
};

}  // namespace zr
