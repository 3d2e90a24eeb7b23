/*
 * Shows one news item and handles its button. The static Show wraps the item for the window
 * manager, OnShow keeps a copy and fills the labels, and ShowPicture fetches the picture
 * separately from NewsLoadHelper. The click reporter lives in a static slot, not in the window, so
 * it can be set before a window exists.
 */
#include "game/ui/NewsWindow.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiTexture.h"
#include "game/backend/NewsLoadHelper.h"
#include "game/ui/WindowManager.h"

namespace zr {
namespace {

std::function<void()>& ClickReporter() {
    static std::function<void()>* slot = [] {
        auto* s = new std::function<void()>();
        // Empties the function but keeps its storage, so references handed out earlier stay valid.
        StaticState::Register([] { ClickReporter() = nullptr; });
        return s;
    }();
    return *slot;
}

// The canvas wants rows bottom first; pictures keep theirs top first.
std::shared_ptr<UiTexture> ToUiTexture(const Texture2D& picture) {
    auto texture = std::make_shared<UiTexture>();
    texture->name = "News";
    texture->width = picture.width;
    texture->height = picture.height;
    texture->rgba.resize(picture.pixels.size());
    const std::size_t row = std::size_t(picture.width) * 4;
    // With height 3, row 0 is copied from picture row 2, row 1 from row 1 and row 2 from row 0.
    // The picture must hold height rows of width times 4 bytes.
    for (int y = 0; y < picture.height; ++y)
        std::memcpy(texture->rgba.data() + row * y, picture.pixels.data() + row * (picture.height - 1 - y),
                    row);
    return texture;
}

// Links come from the backend: only web pages are opened, never other schemes.
bool IsWebLink(const std::string& link) {
    // The match is case-sensitive and needs the full prefix, so a link without a scheme is
    // refused.
    return link.starts_with("https://") || link.starts_with("http://");
}

}  // namespace

void NewsWindow::Show(const NewsInfo& item) {
    WindowManager* manager = WindowManager::Instance();
    if (!manager) {
        Log::Error("[NewsWindow::Show] No window manager in this scene");
        return;
    }
    manager->ShowWindow<NewsWindow>(WindowShowSettings(NewsWindowSettings{item}));
}

void NewsWindow::SetClickReporter(std::function<void()> report) {
    ClickReporter() = std::move(report);
}

void NewsWindow::OnCreate() {
    if (_button) _buttonTap = _button->onClick.Scoped([this] { OnButtonClick(); });
}

void NewsWindow::OnShow(const std::any& windowData) {
    const auto* data = std::any_cast<NewsWindowSettings>(&windowData);
    if (!data) {
        Log::Error("[NewsWindow::OnShow] windowData is not NewsWindowSettings");
        return;
    }
    // Copied because the button needs the link after this call has returned.
    _item = data->item;
    Log::Info("[NewsWindow::OnShow] " + _item.Description);
    if (_contentText) _contentText->SetText(_item.Note);
    if (_buttonName) _buttonName->SetText(_item.ButtonName);
    ShowPicture();
}

void NewsWindow::ShowPicture() {
    if (!_image) return;
    auto picture = _item.ActivePicture ? NewsLoadHelper::GetPicture() : nullptr;
    // A picture that failed to download leaves the news without one rather than an empty frame.
    const bool shown = picture && picture->width > 0 && picture->height > 0;
    // Clearing the texture and hiding the object also removes the picture of an earlier item when
    // the window is shown again.
    _image->SetTexture(shown ? ToUiTexture(*picture) : nullptr);
    _image->gameObject().SetActive(shown);
    if (_item.ActivePicture && !shown) Log::Info("[NewsWindow::ShowPicture] Shown without its picture");
}

void NewsWindow::OnButtonClick() {
    // Reported before the link is checked, so a tap on a refused link counts as a click too; the
    // window closes in either case.
    if (auto report = ClickReporter()) report();
    if (IsWebLink(_item.ButtonLink))
        Application::OpenURL(_item.ButtonLink);
    else
        Log::Warning("[NewsWindow::OnButtonClick] Not a web link, not opened: " + _item.ButtonLink);
    Hide();
}

void NewsWindow::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Ref("_image", _image);
    in.Ref("_contentText", _contentText);
    in.Ref("_buttonName", _buttonName);
    in.Ref("_button", _button);
}

}  // namespace zr
