/*
 * Builds store page links for the makers' games from two hard-coded tables, one giving each game
 * number its short name, the other its identifier in each store. A lookup by name is first turned
 * into a number, then the store is read from Settings, and the private overload does the search
 * and puts the link together. InitOffline has to run first: until then the link table is empty and
 * every lookup returns false. The name table needs no set-up.
 */
#include "game/backend/NewsStorage.h"

#include "engine/core/Log.h"
#include "game/backend/Settings.h"

namespace zr {
namespace {

GameType Game(int number) {
    return static_cast<GameType>(number);
}

// The makers' product list. The numbers are the backend's game identifiers.
const std::map<GameType, std::string>& GameRows() {
    // Built on the first call and kept for the whole run, so Games can hand out a reference to it.
    static const std::map<GameType, std::string> rows = {
        {Game(101), "zombie_rush"},       {Game(104), "tank_arena"},  {Game(107), "sniper_duel"},
        {Game(109), "block_racer"},       {Game(111), "sky_pilots"},  {Game(112), "farm_tales"},
        {Game(113), "cube_blast"},        {Game(115), "moto_stunts"}, {Game(116), "pixel_legion"},
        {GameType::ZoltRush, "zoltrush"},
    };
    return rows;
}

// Where each game is published. The cube puzzle has no Google Play release yet.
std::map<GameType, NewsStorage::StoreLinks> StoreRows() {
    auto id = [](std::string identifier) { return std::make_pair(std::move(identifier), std::string()); };
    return {
        {Game(101), {{Store::GooglePlay, id("com.zolt.zombierush")}, {Store::YandexWeb, id("214537")}}},
        {Game(104), {{Store::GooglePlay, id("com.zolt.tankarena")}, {Store::YandexWeb, id("198244")}}},
        {Game(107), {{Store::GooglePlay, id("com.zolt.sniperduel")}, {Store::Azerion, id("sniper-duel")}}},
        {Game(109), {{Store::GooglePlay, id("com.zolt.blockracer")}}},
        {Game(111), {{Store::GooglePlay, id("com.zolt.skypilots")}}},
        {Game(112), {{Store::GooglePlay, id("com.zolt.farmtales")}}},
        {Game(113), {{Store::GooglePlay, id("")}}},
        {Game(115), {{Store::GooglePlay, id("com.zolt.motostunts")}}},
        {Game(116), {{Store::GooglePlay, id("com.zolt.pixellegion")}}},
        {GameType::ZoltRush, {{Store::GooglePlay, id("com.zr.shooter")}}},
    };
}

}  // namespace

const std::map<GameType, std::string>& NewsStorage::Games() {
    return GameRows();
}

void NewsStorage::InitOffline(DomainGetter domainYandexGetter) {
    _domainYandexGetter = std::move(domainYandexGetter);
    _gameLinks = StoreRows();
}

// Scans the values because the map is keyed by number; the match is exact, including case. The 0
// returned for an unknown name is a key in neither table, so a link lookup with it ends at the
// first find.
GameType NewsStorage::FindType(std::string_view shortName) {
    for (const auto& [game, name] : Games())
        if (name == shortName) return game;
    return Game(0);
}

// The result keeps the length and order of the input: "tank_arena" and "nope" give 104 and 0.
std::vector<GameType> NewsStorage::GetTypes(const std::vector<std::string>& shortNames) {
    std::vector<GameType> types;
    types.reserve(shortNames.size());
    for (const auto& name : shortNames) types.push_back(FindType(name));
    return types;
}

bool NewsStorage::TryGetLink(std::string_view shortName, std::string& link) const {
    return TryGetLink(FindType(shortName), link);
}

bool NewsStorage::TryGetLink(GameType game, std::string& link) const {
    zr::Store store;
    // MyStore throws while no store has been set; catching that here gives the caller a plain
    // false.
    try {
        store = Settings::MyStore();
    } catch (const DalException& e) {
        Log::Warning(std::string("[NewsStorage::TryGetLink] ") + e.what());
        return false;
    }
    return TryGetLink(game, store, link);
}

// On every false path `link` keeps what it held before, so test the result before using it.
bool NewsStorage::TryGetLink(GameType game, zr::Store store, std::string& link) const {
    auto row = _gameLinks.find(game);
    if (row == _gameLinks.end()) return false;
    auto entry = row->second.find(store);
    if (entry == row->second.end()) return false;
    const std::string& identifier = entry->second.first;
    // An unreleased game has an empty identifier: a link to it would open a store error page.
    if (identifier.empty()) return false;
    switch (store) {
        case Store::Azerion:
            link = std::string(AzerionHost) + "/games/" + identifier + "/";
            return true;
        case Store::YandexWeb:
            // Calling an empty std::function would throw, so without a getter there are simply no
            // Yandex links.
            if (!_domainYandexGetter) return false;
            link = std::string(YandexHost) + _domainYandexGetter() + "/games/app/" + identifier;
            return true;
        case Store::GooglePlay:
            link = std::string(GooglePlayHost) + "?id=" + identifier;
            return true;
        default:
            return false;
    }
}

}  // namespace zr
