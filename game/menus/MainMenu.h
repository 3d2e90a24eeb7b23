// The root window of the menu scene: it opens every other window, offers armour, launcher items
// and coins for rewarded advertisements, plays the menu music, lets a drag turn the menu view,
// and asks before the back key quits the game.
#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;
class Rotator;

class MainMenu : public BaseWindow {
public:
    static constexpr std::string_view CloseGameHeaderKey = "ui.questionwindow.areyousure";

    void OnShow(const std::any& windowData) override;
    void OnHide() override;
    // Uncovered (back from the arsenal): the equipped weapon may have changed.
    void OnVisible() override;
    // The back key: the quit question instead of closing.
    void Hide() override;

    void OnAddArmorClicked();
    void OnAddMGLClicked();
    void OnAddCoinsClicked();
    void OnOptionsClicked();
    void OnArsenalClicked();

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    void BindButtons();
    void RefreshConsumableButtons();
    void RefreshCoinsButton();
    void ShowProgressionButtons();

    Handle<GameObject> _debugMark;
    Handle<Rotator> rotator;
    Handle<Image> _weaponPicture;  // the primary weapon, for screens that draw no 3D behind the menu
    Handle<Button> _addArmorButton;
    Handle<Label> _armorItemsCountForAd;
    Handle<Button> _addMGLButton;
    Handle<Label> _mglItemsCountForAd;
    Handle<Button> _addCoinsButton;
    Handle<Label> _coinsCountForAd;
    Handle<GameObject> _battlePassOfferWidget;
    Handle<Button> _ourGameButton;
    Handle<Button> _optionsButton;
    Handle<Button> _dailyTasksButton;
    Handle<GameObject> _battlePassWidget;  // opens the battle pass itself
    Handle<Button> _offersButton;
    Handle<Button> _missionsButton;
    Handle<Button> _multiplayerButton;
    Handle<Button> _arsenalButton;
    Handle<Button> _dailyRewardsButton;
    std::vector<Subscription> _taps;
    Subscription _coinsTimerEnded;
};

}  // namespace zr
