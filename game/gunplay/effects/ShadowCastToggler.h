// On a camera that must not see the scene's renderers but keep their shadows (the weapon
// camera, say): while that camera draws, every renderer outside its own object casts shadows
// only; right after, they cast shadows as usual again. The renderers are gathered each time the
// component is enabled.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Camera;
class MeshRenderer;

class ShadowCastToggler : public Component {
public:
    int collectedCount() const { return static_cast<int>(_renderers.size()); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetShadowsOnly(bool only);

    std::vector<Handle<MeshRenderer>> _renderers;
    Subscription _pre, _post;
};

}  // namespace zr
