// The popup that shows one granted item (its icon and "+count") in the main menu. The reward
// path shows its items one after another through TryShowWindow; outside the menu scene nothing
// is shown.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class AudioSource;
class FieldReader;
class Image;
class Label;

struct RewardPopupShowSettings {
    std::string Icon;  // sprite resource name
    int Count = 0;
};

// The item's look inside the popup.
class RewardItemTemplate : public Component {
public:
    // Icon, and "+count" (hidden for a count of 0).
    void Fill(const std::string& icon, int count);

    void Deserialize(const FieldReader& in);

private:
    Handle<Image> _rewardIcon;
    Handle<Label> _countText;
};

class RewardPopup : public BaseWindow {
public:
    static constexpr const char* MenuScene = "MainMenu";

    // Shows the popup in the menu scene; false (nothing shown) elsewhere.
    static bool TryShowWindow(const std::string& icon, int count);

    void OnShow(const std::any& windowData) override;

    void Deserialize(const FieldReader& in);

private:
    Handle<RewardItemTemplate> _rewardItemTemplate;
    Handle<AudioSource> _showSound;
};

}  // namespace zr
