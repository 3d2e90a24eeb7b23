// The remote configuration: minimum version, backend address, store link, advertising
// switches, social links, the makers' other games and tuning values. A default-constructed
// record holds the built-in values the game runs on offline; a parsed file replaces only the
// members it lists.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zr {

// A configuration text that is not JSON, or has a member of the wrong type.
class ConfigParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ConfigWebData {
    struct AdsOptionsGroup {
        bool BeforeBattle = true;
        bool AfterBattle = true;
        bool Settings = true;
        bool BannerReShowing = false;  // carried in the file; nothing reads it
        int InterTimeOut = 120;        // seconds between interstitials
        int RewardTimeOut = 120;       // seconds of the coins-for-an-ad cool-down
    };

    struct FreeOfferLinksGroup {
        std::string Telegram;  // opened when the interface language is Russian
        std::string Youtube;   // opened otherwise
        FreeOfferLinksGroup();
    };

    struct SensitivitySettingsGroup {
        float DefaultSensitivityMobile = 6;
        float DefaultSensitivityAimMobile = 4;
        float DefaultSensitivity = 2;
        float DefaultSensitivityAim = 1;
    };

    struct AutoAimSettingsGroup {
        float TweakCoefficient = 4;
        float TweakZoneWidth = 4;
        float StickingCoefficient = 10;
        float MaxAimSpeed = 1;
        float ExtraAimDistance = 0;
    };

    struct BotsSettingsGroup {
        float DamageCoefficient = 1;  // bot weapon damage multiplier
    };

    // Built-in values; WebHost is the backend address of the game settings (the configuration
    // server itself unless a separate backend is set).
    ConfigWebData();

    std::string MinVersion = "0.8.0";
    std::string WebHost;
    std::string ShopLink;
    AdsOptionsGroup AdsOptions;
    FreeOfferLinksGroup FreeOfferLinks;
    std::vector<std::string> OurGames;  // short names of the makers' other games
    SensitivitySettingsGroup SensitivitySettings;
    AutoAimSettingsGroup AutoAimSettings;
    BotsSettingsGroup BotsSettings;

    // Parses a configuration file. Throws ConfigParseError with the JSON parser's message for
    // text that is not JSON, and with the member's path for a member of the wrong type.
    static ConfigWebData Parse(std::string_view text);
    // The same without throwing: false with the message in `error`, `out` untouched.
    static bool TryParse(std::string_view text, ConfigWebData& out, std::string& error);
};

}  // namespace zr
