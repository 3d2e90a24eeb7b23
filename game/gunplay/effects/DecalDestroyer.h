// Sends a shot's decal or blood back lifeTime seconds (game time) after each time it is handed
// out: to the kit's pool when it is pooled, else it is destroyed.
#pragma once

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class DecalDestroyer : public Component {
public:
    bool Pooled = true;
    float lifeTime = 5;  // seconds

    void Disable();

    // Fields: "Pooled", "lifeTime".
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;

private:
    Routine DisableLater();
};

}  // namespace zr
