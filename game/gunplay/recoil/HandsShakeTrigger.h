// Shakes the hands on every shot of a gun that uses the hand shaker (its fire animation does not
// play): the shaker given, else one on the gun's model (the hands with the gun they hold).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class HandsShaker;
class zr_Gun;

class HandsShakeTrigger : public Component {
public:
    Handle<HandsShaker> _shaker;

    // Fields: "shaker" (path).
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static HandsShaker* ShakerOf(zr_Gun& gun);
    Subscription _fired;
};

}  // namespace zr
