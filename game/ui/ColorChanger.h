// Switches a set of graphics between colour sets: entry i of every object's colour list is
// state i (0 unselected, 1 selected for the two-state use).
#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Graphic;

class ColorChanger : public Component {
public:
    struct ColorChangeObject {
        Handle<Graphic> Object;
        std::vector<glm::vec4> Colors;
    };

    // Every graphic takes its colour of `index` (an object without that colour is left alone).
    void Change(int index);
    void Change(bool active) { Change(active ? 1 : 0); }
    // The same, skipping the entries at the positions listed in `exclude`.
    void Change(int index, const std::vector<int>& exclude);

    void Deserialize(const FieldReader& in);

private:
    std::vector<ColorChangeObject> _colorData;
};

}  // namespace zr
