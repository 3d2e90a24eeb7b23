// The news of this run: its text, a button that opens its link, and its picture when it has
// one. Opened once per run from the main menu (NewsShower).
#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "game/backend/NewsInfo.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class Label;
class RawImage;

struct NewsWindowSettings {
    NewsInfo item;
};

class NewsWindow : public BaseWindow {
public:
    // Opens the news window of the scene's window manager with this item.
    static void Show(const NewsInfo& item);
    // Analytics listens here for the "NewsClick" event.
    static void SetClickReporter(std::function<void()> report);

    void OnShow(const std::any& windowData) override;
    // The button: reports the click, opens the item's link and hides the window.
    void OnButtonClick();

    const NewsInfo& item() const { return _item; }

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    void ShowPicture();

    Handle<RawImage> _image;
    Handle<Label> _contentText;
    Handle<Label> _buttonName;
    Handle<Button> _button;
    NewsInfo _item;
    Subscription _buttonTap;
};

}  // namespace zr
