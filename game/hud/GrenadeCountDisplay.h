// How many launcher rounds the player has left, beside the launcher's icon; hidden with none.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Label;

class GrenadeCountDisplay : public Component {
public:
    // Fields: "_count" (a Label by path), "_group" (what is shown and hidden, below the
    // component's object).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override { _changed.Reset(); }

private:
    void Refresh();

    Handle<Label> _count;
    Handle<GameObject> _group;
    Subscription _changed;
};

}  // namespace zr
