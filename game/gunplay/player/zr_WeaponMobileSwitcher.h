// The on-screen weapon switch of phones: a picture of the current weapon and buttons for the
// next and previous one. At each local spawn it finds the player's gun manager and, once that
// is ready, shows the current weapon; before that the buttons do nothing.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class WeaponData;
class zr_GameManager;
class zr_GunManager;

class zr_WeaponMobileSwitcher : public Component {
public:
    Handle<Image> PreviewImage;
    Handle<zr_GunManager> GunManager;
    Handle<zr_GameManager> Manager;
    WeaponData* Data = nullptr;

    // Asks the gun manager for the next (or previous) weapon and shows the one drawn.
    void ChangeWeapon(bool forward);

    // Fields: "PreviewImage", "nextButton", "previousButton" (paths).
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLocalSpawn();
    Routine ShowWhenReady();
    void ShowIcon(int index);

    Handle<Button> _next, _previous;
    Subscription _spawn, _nextClick, _previousClick;
};

}  // namespace zr
