// The makers' other games: one element per short name the configuration lists, each with its
// icon, localised name and description and a button to its store page. Games the news storage
// has no link for stay as they were built (empty).
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;

class OurGamesUIElement : public Component {
public:
    static constexpr std::string_view GameNameKey = "game.{0}.name";
    static constexpr std::string_view GameDescriptionKey = "game.{0}.description";
    static constexpr std::string_view GameIconPath = "NewsPictures/{0}_small";

    void Fill(const std::string& shortName, const std::string& url);
    const std::string& url() const { return _url; }

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;

private:
    Handle<Image> _gameIcon;
    Handle<Label> _gameName;
    Handle<Label> _gameDescription;
    Handle<Button> _button;
    std::string _url;
    Subscription _tap;
};

class OurGamesPopup : public BaseWindow {
public:
    void OnShow(const std::any& windowData) override;
    const std::map<std::string, Handle<OurGamesUIElement>>& games() const { return _ourGames; }

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    std::string _template;  // prefab path of one element
    Handle<GameObject> _gridRoot;
    std::map<std::string, Handle<OurGamesUIElement>> _ourGames;
};

}  // namespace zr
