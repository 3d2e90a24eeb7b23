// The notice that the player's progress cannot be saved: the device is out of space, or the data
// folder is read-only. Shown once per start of the game, over whatever window is up, the first
// time a save fails in the menu (or when the menu opens after one failed in a match or at
// start-up); its button closes it.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class Label;

class SaveFailedWindow : public BaseWindow {
public:
    static constexpr std::string_view OutOfSpaceKey = "ui.savefailed.outofspace";
    static constexpr std::string_view ReadOnlyKey = "ui.savefailed.readonly";
    static constexpr std::string_view OtherKey = "ui.savefailed";

    // Shows the notice through the scene's window manager when a save has failed since the game
    // started and the notice has not been shown yet.
    static void TellIfNeeded();
    // Whether it was shown in this start of the game.
    static bool WasTold();

    void OnShow(const std::any& windowData) override;
    bool IsOverlayWindow() const override { return true; }

    // Fields: the base window's, "_header" (the text) and "_okButton".
    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    Handle<Label> _header;
    Handle<Button> _okButton;
    Subscription _okTap;
};

}  // namespace zr
