// The match interface's weapon labels the current gun writes: the magazine (a mobile and a
// desktop label), the reserve, the fire mode, and a notice on the left that fades (pick-ups).
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Label;

class zr_WeaponHud : public Component {
public:
    static zr_WeaponHud* Instance();

    Handle<Label> MagazineMobile, MagazineDesktop, Reserve, FireMode, LeftNotifier;
    float notifierTime = 2.5f;  // seconds a notice stays

    void ShowNotice(std::string text);

    // Fields: "MagazineMobile", "MagazineDesktop", "Reserve", "FireMode", "LeftNotifier"
    // (paths of labels), "notifierTime".
    void Deserialize(const FieldReader& in);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    float _noticeLeft = 0;
};

}  // namespace zr
