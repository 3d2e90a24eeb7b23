// The arsenal's characteristics panel: every bar filled for the selected weapon's present tier.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class ArsenalWeaponInfoChracteristic;
class FieldReader;
struct ArsenalItemData;

class ArsenalWeaponInfo : public Component {
public:
    void Fill(const ArsenalItemData& item);

    void Deserialize(const FieldReader& in);

private:
    std::vector<Handle<ArsenalWeaponInfoChracteristic>> chracters;
};

}  // namespace zr
