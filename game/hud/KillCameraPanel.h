// The kill camera's panel: who killed the player, with which weapon (its picture and its name in
// capitals) and how much health the killer has left. It fills itself when the local player is
// killed.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class FieldReader;
class Image;
class Label;

class KillCameraPanel : public Component {
public:
    Handle<Image> WeaponIcon;
    Handle<Label> WeaponName, KillerLine, Spectating, Health;

    // `killer`: the killer's name as the kill reports it; `gunID`: the weapon it used.
    void Show(const std::string& killer, int gunID);

    // The killer's health rounded down: a real player's from its health, a bot's from its own;
    // 0 when no one of that name is in the match.
    static int KillerHealth(const std::string& killer);

    // Fields: "WeaponIcon" (an Image), "WeaponName", "KillerLine", "Spectating", "Health" (Labels).
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override { _killed.Reset(); }

private:
    Subscription _killed;
};

}  // namespace zr
