/*
 * Resolves a weapon id to a template path, instantiates the template under the given parent and
 * turns it into a still model before placing it.
 */
#include "game/menus/WeaponModel.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/weapons/WeaponData.h"

namespace zr {

GameObject* WeaponModel::Create(int weaponId, Transform& parent, const glm::vec3& position,
                                const glm::vec3& rotation, float scale) {
    const std::string path = WeaponData::GetGunPath(weaponId);
    // Tested first so that a missing template is reported with its path.
    if (!Resources::Locate(path)) {
        Log::Warning("[WeaponModel::Create] No model " + path);
        return nullptr;
    }
    GameObject* model = Resources::Instantiate(path, &parent);
    if (!model) return nullptr;
    // GetChild(0) needs a child, so a template without children skips this step.
    if (model->transform().childCount() > 0) {
        GameObject& first = model->transform().GetChild(0)->gameObject();
        if (Transform* hands = first.transform().Find("hands")) hands->gameObject().SetActive(false);
        if (auto* animator = first.GetComponent<Animator>()) animator->SetEnabled(false);
    }
    // The root may carry an animator of its own besides the first child's; both are switched off.
    if (auto* animator = model->GetComponent<Animator>()) animator->SetEnabled(false);
    // These values are relative to the parent, so the model follows it when it moves.
    model->transform().SetLocalPosition(position);
    model->transform().SetLocalEulerAngles(rotation);
    model->transform().SetLocalScale(glm::vec3(scale));
    return model;
}

}  // namespace zr
