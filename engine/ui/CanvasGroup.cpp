/*
 * Works out the combined effect of the canvas groups on an object and its ancestors. The three
 * static queries share one upward walk and differ only in what they take from each group. Nothing
 * is cached, so a changed setting counts at the next query.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"

namespace zr {
namespace {

// Walks the groups from `object` upwards until one ignores its parents; `visit` returns false
// to stop early.
template <class Visit>
void WalkGroups(const GameObject& object, Visit visit) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool last = false;
        for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            if (!visit(*group)) return;
            // Ignoring the parents ends the walk only after the loop over this object's groups, so
            // its other groups still count.
            last = last || group->ignoreParentGroups();
        }
        if (last) return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    // The assignment is also the return value, so the first refusal ends the walk and is the
    // answer.
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts(); });
    return allowed;
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // Alpha 0.5 under a parent at 0.4 gives 0.2.
        alpha *= g.alpha();
        return true;
    });
    return alpha;
}

void CanvasGroup::Deserialize(const FieldReader& in) {
    if (float a = _alpha; in.Read("alpha", a)) SetAlpha(a);
    in.Read("interactable", _interactable);
    in.Read("blocksRaycasts", _blocksRaycasts);
    in.Read("ignoreParentGroups", _ignoreParentGroups);
}

}  // namespace zr
