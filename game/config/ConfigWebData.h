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

// The values a number of the configuration may take. One outside them (or not finite) is
// logged once with its member and the default is kept: a tuning value must not break the game.
struct ConfigRange {
    double least, most;
};

struct ConfigWebData {
    struct AdsOptionsGroup {
        bool BeforeBattle = true;
        bool AfterBattle = true;
        bool Settings = true;
        bool BannerReShowing = false;  // carried in the file; nothing reads it
        int InterTimeOut = 120;        // seconds between interstitials
        int RewardTimeOut = 120;       // seconds of the coins-for-an-ad cool-down
        static constexpr ConfigRange InterTimeOutRange{0, 86400}, RewardTimeOutRange{0, 86400};
    };

    struct FreeOfferLinksGroup {
        std::string Telegram;  // opened when the interface language is Russian
        std::string Youtube;   // opened otherwise
        FreeOfferLinksGroup();
    };

    // The options window's sliders go from 0.05 to 10.
    struct SensitivitySettingsGroup {
        float DefaultSensitivityMobile = 6;
        float DefaultSensitivityAimMobile = 4;
        float DefaultSensitivity = 2;
        float DefaultSensitivityAim = 1;
        static constexpr ConfigRange SensitivityRange{0.05, 10};
    };

    struct AutoAimSettingsGroup {
        float TweakCoefficient = 4;
        float TweakZoneWidth = 4;  // eighths of the screen's width
        float StickingCoefficient = 10;
        float MaxAimSpeed = 1;
        float ExtraAimDistance = 0;  // metres past the weapon's range; auto-aim stops at 300 m anyway
        static constexpr ConfigRange TweakCoefficientRange{0, 100}, TweakZoneWidthRange{0, 8},
            StickingCoefficientRange{0, 100}, MaxAimSpeedRange{0, 100}, ExtraAimDistanceRange{0, 300};
    };

    struct BotsSettingsGroup {
        float DamageCoefficient = 1;  // bot weapon damage multiplier
        // Below 0 a bot's hit would heal the player and add to the armour.
        static constexpr ConfigRange DamageCoefficientRange{0, 10};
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
    // text that is not JSON (or nested deeper than 64 levels), and with the member's path for a
    // member of the wrong type. A number outside its range keeps the default, with a warning.
    static ConfigWebData Parse(std::string_view text);
    // The same without throwing: false with the message in `error`, `out` untouched.
    static bool TryParse(std::string_view text, ConfigWebData& out, std::string& error);
};

}  // namespace zr
