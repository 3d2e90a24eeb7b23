// The pieces of the player's sight: a reticle is an object with side images. The main cross
// spreads its four arms by the gun's accuracy and hides them while the player runs; the hit
// markers flash and fade; the centre point flashes a colour. The sight creates and destroys
// them and hosts their routines.
#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/RoutineScheduler.h"

namespace zr {

class Component;
class FieldReader;
class GameObject;
class Image;

struct Reticle {
    Handle<GameObject> entity;
    std::vector<Handle<Image>> sides;

    void SetActive(bool active);
    bool isActive() const;
    // Fields: "entity", "sides" (paths).
    void Deserialize(const FieldReader& in);
};

// What the sight asks of each of its reticle parts.
class ReticlePart {
public:
    virtual ~ReticlePart() = default;
    virtual void Start(Component& host) = 0;
    virtual void Destroy() = 0;
    virtual void SetSize(float spread) = 0;
};

// The cross: four arms (up, down, left, right) `spread` units from the centre.
class ReticleMain : public ReticlePart {
public:
    Reticle reticle;
    bool active = true;

    void Start(Component& host) override;
    void Destroy() override;
    void SetSize(float spread) override;
    void Show(bool show);
    void Deserialize(const FieldReader& in);

private:
    Subscription _state;
};

// A hit marker: fully visible for disableDelay seconds, then fading by disableSpeed a second.
class ReticleAuxiliary : public ReticlePart {
public:
    Reticle reticle;
    float disableDelay = 0.2f;
    float disableSpeed = 4;
    float expandCoeff = 1;
    float sideCoeff = 0;  // half the width of the first side image, taken at start

    void Start(Component& host) override;
    void Destroy() override;
    void SetSize(float) override {}
    void Enable();
    void Deserialize(const FieldReader& in);

private:
    Routine Fade();
    void SetOpacity(float alpha);
    Component* _host = nullptr;
    RoutineHandle _enableRoutine;
};

// The centre point: white, flashing a colour for 0.4 s on a hit.
class ReticlePoint {
public:
    static constexpr float kPaintTime = 0.4f;
    Handle<Image> point;
    glm::vec4 hitColour{1, 1, 1, 1};

    void Start(Component& host);
    void Paint(const glm::vec4& colour);
    void Deserialize(const FieldReader& in);

private:
    Routine PaintFor(glm::vec4 colour);
    Component* _host = nullptr;
    RoutineHandle _paintRoutine;
};

}  // namespace zr
