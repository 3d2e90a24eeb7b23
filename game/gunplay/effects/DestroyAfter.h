// Destroys its object destroyAfter seconds after it starts (0 or less: never); Desactive
// switches the object off (for animation events and other callers).
#pragma once

#include "engine/core/Component.h"

namespace zr {

class FieldReader;

class DestroyAfter : public Component {
public:
    float destroyAfter = 15;  // seconds

    void Desactive();

    // Fields: "destroyAfter".
    void Deserialize(const FieldReader& in);

protected:
    void Start() override;

private:
    Routine DestroyLater();
};

}  // namespace zr
