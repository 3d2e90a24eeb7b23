// The match list: one item per map and mode (free-for-all or team match). Tapping one starts
// that match; maps this build does not ship are left out.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/match/GameMode.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class AudioSource;
class Button;
class FieldReader;
class Image;
class Label;

class MultiplayerItem : public Component {
public:
    GameMode mode = GameMode::FFA;
    int mapIndex = 0;
    Event<int, GameMode> OnMapClicked;

    // The map's name and preview from the game data.
    void Fill();
    void Click();

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<Button> _button;
    Handle<Label> _mapName;
    Handle<Image> _preview;
    Handle<AudioSource> _clickSound;
    Subscription _tap;
};

class MultiplayerWindow : public BaseWindow {
public:
    // Starts the match: no mission, normal difficulty.
    void OnMapClicked(int mapIndex, GameMode mode);

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    std::vector<Handle<MultiplayerItem>> maps;
    std::vector<Subscription> _clicks;
};

}  // namespace zr
