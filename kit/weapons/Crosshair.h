// The on-screen cross of the current gun: four arms around the screen's centre, further apart
// the wider the gun's spread and for a bigger crosshair scale, pushed out briefly on each shot,
// hidden while aiming, running or blocked. It also tells the gun whether the player crouches.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class RectTransform;

class Crosshair : public Component {
public:
    // The crosshair of the scene, or null.
    static Crosshair* Instance();

    // The gun's crosshair size (8 is the usual size).
    void SetScale(float scale) { _scale = scale; }
    // The gun's current spread factor.
    void SetSpread(float spread) { _spread = spread; }
    void OnFire() { _pulse = pulsePixels; }
    void SetAim(bool aiming) { _aiming = aiming; }
    // A blocked crosshair stays hidden (a menu over the match, say).
    bool block = false;
    bool isCrouching() const { return _crouching; }
    bool isVisible() const { return _visible; }
    // Pixels from the centre to each arm now.
    float Gap() const;

    float baseGap = 8;            // pixels at no spread
    float spreadPixels = 600;     // pixels per unit of spread
    float pulsePixels = 10;       // extra gap right after a shot
    float pulseFade = 60;         // pixels per second the pulse fades

    // Fields: "arms" (paths of the up, down, left and right arm), "baseGap", "spreadPixels",
    // "pulsePixels", "pulseFade".
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Show(bool visible);

    std::vector<Handle<RectTransform>> _arms;
    Subscription _state;
    float _scale = 8;
    float _spread = 0;
    float _pulse = 0;
    bool _aiming = false;
    bool _running = false;
    bool _crouching = false;
    bool _visible = true;
};

}  // namespace zr
