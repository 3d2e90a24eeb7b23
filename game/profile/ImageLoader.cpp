/*
 * Resolves an item kind to a sprite name, from the weapon catalogue or from the list that
 * Deserialize fills. Awake publishes the component in one shared handle, through which the static
 * GetIcon reaches that list.
 */
#include "game/profile/ImageLoader.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/StaticState.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

Handle<ImageLoader>& Current() {
    static Handle<ImageLoader>* slot = [] {
        auto* s = new Handle<ImageLoader>();
        StaticState::Register([] { Current().Reset(); });
        return s;
    }();
    return *slot;
}

}  // namespace

ImageLoader* ImageLoader::Instance() {
    return Current().Get();
}

void ImageLoader::Awake() {
    Current() = this;
}

void ImageLoader::OnDestroy() {
    // Another loader may have taken the handle in its own Awake; destroying this one must not
    // clear that.
    if (Current().Get() == this) Current().Reset();
}

std::string ImageLoader::GetIcon(ItemType type, int id) {
    // Only these two kinds use the id, and they need no loader in the scene.
    if (type == ItemType::Weapon || type == ItemType::WeaponPart) return WeaponData::Instance().GetWeapon(id).GunIcon;
    if (ImageLoader* loader = Instance())
        for (const RewardIcon& icon : loader->_rewardIcons)
            if (icon.type == type) return icon.sprite;
    return {};
}

void ImageLoader::Deserialize(const FieldReader& in) {
    for (const FieldReader& entry : in.Array("_rewardIcons")) {
        RewardIcon icon;
        ReadItemType(entry, "type", icon.type);
        entry.Read("sprite", icon.sprite);
        _rewardIcons.push_back(std::move(icon));
    }
}

}  // namespace zr
