/*
 * Finds the subtree a camera draws or leaves out, as a root and a side. Of looks up the hierarchy
 * first and at the other cameras second, so a camera that is both carried and carrying counts as
 * carried. Admits tests objects against the result.
 */
#include "apps/zrgame/render/RigFilter.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace zr {

RigFilter RigFilter::Of(const Camera& camera) {
    for (const Transform* t = camera.transform().parent(); t; t = t->parent()) {
        // A disabled camera, or one not drawn earlier, is passed over and the search goes on
        // upwards.
        const Camera* carrier = t->gameObject().GetComponent<Camera>();
        if (carrier && carrier->isActiveAndEnabled() && carrier->depth() < camera.depth()) return {t, true};
    }
    for (const Camera* other : Camera::allCameras())
        if (other != &camera && other->depth() > camera.depth() &&
            other->transform().IsChildOf(camera.transform()))
            return {&camera.transform(), false};
    return {};
}

bool RigFilter::Admits(const Transform& object) const {
    return !root || object.IsChildOf(*root) == inside;
}

}  // namespace zr
