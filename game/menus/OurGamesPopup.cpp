/*
 * Builds one element per configured game when the window is created, then fills the elements each
 * time it is shown. The map keyed by short name joins the two steps. Links are looked up in the
 * news storage again at every show, so one that was absent before is picked up by a later show.
 */
#include "game/menus/OurGamesPopup.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "game/backend/NewsLoadHelper.h"
#include "game/config/ConfigWeb.h"
#include "game/localization/LocalizationController.h"
#include "game/services/AnalyticEventManager.h"
#include "game/ui/UiHelpers.h"

namespace zr {

void OurGamesUIElement::Awake() {
    _tap = BindClick(_button, [this] {
        // The link is read at tap time, so the handler can be bound before Fill has run; until a
        // link is stored, a tap does nothing.
        if (!_url.empty()) OpenWebLink(_url, "OurGamesUIElement::Open");
    });
}

void OurGamesUIElement::Fill(const std::string& shortName, const std::string& url) {
    if (_gameIcon) _gameIcon->SetSprite(Format(GameIconPath, shortName));
    SetText(_gameName, LocalizationController::Get(Format(GameNameKey, shortName)));
    SetText(_gameDescription, LocalizationController::Get(Format(GameDescriptionKey, shortName)));
    _url = url;
}

void OurGamesUIElement::Deserialize(const FieldReader& in) {
    in.Ref("_gameIcon", _gameIcon);
    in.Ref("_gameName", _gameName);
    in.Ref("_gameDescription", _gameDescription);
    in.Ref("_button", _button);
}

void OurGamesPopup::OnCreate() {
    if (!_gridRoot) return;
    for (const std::string& name : ConfigWeb::Data().OurGames) {
        // A name listed twice gets one element; testing before Instantiate leaves no spare object
        // under the grid.
        if (_ourGames.contains(name)) continue;
        GameObject* object = Resources::Instantiate(_template, &_gridRoot->transform());
        auto* element = object ? object->GetComponent<OurGamesUIElement>() : nullptr;
        if (!element) continue;
        object->SetName(name);
        _ourGames.emplace(name, element);
    }
}

void OurGamesPopup::OnShow(const std::any&) {
    AnalyticEventManager::Send_OurGamesOpen();
    for (auto& [name, element] : _ourGames) {
        std::string link;
        // An element whose link is not found keeps what it showed before.
        if (element && NewsLoadHelper::NewsStorage().TryGetLink(name, link)) element->Fill(name, link);
    }
}

void OurGamesPopup::Deserialize(const FieldReader& in) {
    ReadBaseWindow(in);
    in.Read("_template", _template);
    in.Ref("_gridRoot", _gridRoot);
}

}  // namespace zr
