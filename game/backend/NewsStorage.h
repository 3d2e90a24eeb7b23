// The makers' games (short names by game number) and where each is published, so menus can
// build a store link for the build's store: a Google Play app page, an Azerion portal page, or a
// Yandex portal page when a domain getter was given.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/backend/BackendEnums.h"

namespace zr {

class NewsStorage {
public:
    // Returns the Yandex portal's domain suffix ("ru", "com.tr", ...).
    using DomainGetter = std::function<std::string()>;
    // First: the game's identifier in that store; second: not read, always empty.
    using StoreLinks = std::map<zr::Store, std::pair<std::string, std::string>>;

    static constexpr std::string_view GooglePlayHost = "https://play.google.com/store/apps/details";
    static constexpr std::string_view AzerionHost = "https://www.azerion-portal.com";
    static constexpr std::string_view YandexHost = "https://yandex.";

    // Game number to short name, one row per game of the makers (this one included).
    static const std::map<GameType, std::string>& Games();

    // Keeps the getter (none is fine) and fills the store-identifier table. Call once.
    void InitOffline(DomainGetter domainYandexGetter);

    // The link of the game named `shortName` (an unknown name is game number 0: no link).
    bool TryGetLink(std::string_view shortName, std::string& link) const;
    // The link of `game` for the build's store (Settings::MyStore); false when the store has no
    // page for it.
    bool TryGetLink(GameType game, std::string& link) const;

    // The game numbers for the names: each the first match, or 0.
    static std::vector<GameType> GetTypes(const std::vector<std::string>& shortNames);

private:
    static GameType FindType(std::string_view shortName);
    bool TryGetLink(GameType game, zr::Store store, std::string& link) const;

    std::map<GameType, StoreLinks> _gameLinks;
    DomainGetter _domainYandexGetter;
};

}  // namespace zr
