// The enumerations the game exchanges with the backend, with the numbers the backend knows.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "game/config/Store.h"

namespace zr {

enum class Platform : std::uint8_t {
    Native = 1, GooglePlayGames = 2, GameCenter = 3, ApptuttiID = 4, AuMarketID = 10, Bazaar = 14, UDP_FL = 15,
    Amazon = 16, FaceBookID = 25, PokiID = 35, PokiGuest = 36, YandexWeb = 37, CreaGamesWeb = 38, VK = 39, OK = 40
};

enum class PlatformOS : std::uint8_t { Android = 1, IOS = 2, WebGL = 3 };

enum class Language : std::uint8_t {
    English = 1, Russian = 2, German = 3, Spanish = 4, Korean = 5, French = 6, Portuguese = 7, Japanese = 8,
    Italian = 9, Chinese = 10, Thai = 11, Arabic = 12
};

// The member with exactly this name ("German"), or none.
std::optional<Language> LanguageFromName(std::string_view name);
std::string_view LanguageName(Language language);

// Which standard form fields a request carries.
enum class Param : std::int32_t { Token = 1, UserId = 2, Data = 4, Store = 8 };
constexpr Param operator|(Param a, Param b) {
    return static_cast<Param>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool HasParam(Param set, Param flag) {
    return (static_cast<std::int32_t>(set) & static_cast<std::int32_t>(flag)) != 0;
}
constexpr Param kNoParams = static_cast<Param>(0);

struct ParamConstans {
    static constexpr std::int32_t Token = 1, UserId = 2, Data = 4, Store = 8;
};

struct ParamNamesWeb {
    static constexpr std::string_view CapToken = "token";
    static constexpr std::string_view CapUserId = "userId";
    static constexpr std::string_view CapStoreId = "storeId";
    static constexpr std::string_view CapItemId = "itemId";
    static constexpr std::string_view CapData = "data";
};

// Names one of the makers' games to the backend.
enum class GameType : std::uint16_t { ZoltRush = 118 };

enum class ServerError : std::int32_t {
    None = 0, Undefined = 1, ServerIsNotAvailable = 2, ServerDidNotRespond = 3, NotCorrectRequest = 4, SetError = 5
};

}  // namespace zr
