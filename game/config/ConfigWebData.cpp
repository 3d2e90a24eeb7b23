/*
 * Turns the text of a configuration file into a ConfigWebData record. Parse builds a JSON tree,
 * starts from a record of built-in values and lays the file over it: a StrictReader wraps the root
 * object, and small Read functions copy each group's members into the matching struct. Syntax
 * errors and wrong types both surface as ConfigParseError, which TryParse turns into a message.
 * The readers hold references into the tree, so they are usable only while the local root in Parse
 * is alive.
 */
#include "game/config/ConfigWebData.h"

#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "game/config/ConfigWeb.h"

namespace zr {
namespace {

using json = nlohmann::json;

// Reads the members of one object of the file; a member present with the wrong type throws,
// a missing one leaves the value as it is.
class StrictReader {
public:
    // The path is only for error messages: empty at the root, the group's name inside a group. The
    // node is kept by reference and must outlive the reader.
    StrictReader(const json& node, std::string path) : _node(node), _path(std::move(path)) {}

    void Read(const char* name, bool& out) const {
        if (const json* value = Member(name)) {
            if (!value->is_boolean()) Fail(name, "boolean", *value);
            out = value->get<bool>();
        }
    }

    void Read(const char* name, int& out) const {
        const json* value = Member(name);
        if (!value) return;
        if (value->is_number_integer()) {
            auto number = value->get<std::int64_t>();
            // Checked before narrowing: 3000000000 fits in 64 bits but not in an int, so it is
            // reported instead of being cut down.
            if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
                Fail(name, "32-bit integer", *value);
            out = static_cast<int>(number);
            return;
        }
        // 120.0 is still a whole number of seconds; 1.5 is not.
        if (value->is_number_float()) {
            double number = value->get<double>();
            // 1.5 truncates to 1, differs from itself and falls through to Fail. The range test
            // comes before the cast because converting a double that does not fit an int is
            // undefined.
            if (std::trunc(number) == number && std::abs(number) <= std::numeric_limits<int>::max()) {
                out = static_cast<int>(number);
                return;
            }
        }
        Fail(name, "integer", *value);
    }

    void Read(const char* name, float& out) const {
        if (const json* value = Member(name)) {
            // Whole numbers pass as well, so a coefficient written as 2 reads as 2.0. A null does
            // not pass.
            if (!value->is_number()) Fail(name, "number", *value);
            out = value->get<float>();
        }
    }

    // A null string member reads as empty.
    void Read(const char* name, std::string& out) const {
        if (const json* value = Member(name)) {
            // Null differs from a missing member here: a null WebHost empties the address, while a
            // file without WebHost keeps the default one.
            if (value->is_null()) out.clear();
            else if (!value->is_string()) Fail(name, "string", *value);
            else out = value->get<std::string>();
        }
    }

    void Read(const char* name, std::vector<std::string>& out) const {
        const json* value = Member(name);
        if (!value) return;
        if (!value->is_array()) Fail(name, "array of strings", *value);
        // Items are gathered aside, so a bad one throws before `out` changes. The file's list then
        // replaces the old one rather than adding to it, and an empty array empties it.
        std::vector<std::string> items;
        for (const json& item : *value) {
            // The item itself is passed on, so the message gives the type of the offending
            // element, not "array".
            if (!item.is_string()) Fail(name, "array of strings", item);
            items.push_back(item.get<std::string>());
        }
        out = std::move(items);
    }

    // The group's reader, or none when the file leaves the group out.
    std::optional<StrictReader> Group(const char* name) const {
        const json* value = Member(name);
        if (!value) return std::nullopt;
        // A group set to null counts as present and is refused; only leaving the group out keeps
        // its defaults.
        if (!value->is_object()) Fail(name, "object", *value);
        return StrictReader(*value, Join(name));
    }

private:
    // Returns a pointer into the tree, or nullptr when the name is absent. A member holding null
    // still yields a pointer, so callers must check its type.
    const json* Member(const char* name) const {
        auto it = _node.find(name);
        return it == _node.end() ? nullptr : &*it;
    }

    // Inside AdsOptions, "InterTimeOut" becomes "AdsOptions.InterTimeOut"; at the root the name
    // stands alone.
    std::string Join(const char* name) const { return _path.empty() ? name : _path + "." + name; }

    // Does not return, which is why the Read functions can go on to convert the value straight
    // after their checks.
    [[noreturn]] void Fail(const char* name, const char* expected, const json& value) const {
        throw ConfigParseError("Error converting member '" + Join(name) + "': expected " + expected + ", got " +
                               value.type_name());
    }

    const json& _node;
    std::string _path;
};

void ReadAds(const StrictReader& in, ConfigWebData::AdsOptionsGroup& out) {
    in.Read("BeforeBattle", out.BeforeBattle);
    in.Read("AfterBattle", out.AfterBattle);
    in.Read("Settings", out.Settings);
    in.Read("BannerReShowing", out.BannerReShowing);
    in.Read("InterTimeOut", out.InterTimeOut);
    in.Read("RewardTimeOut", out.RewardTimeOut);
}

void ReadLinks(const StrictReader& in, ConfigWebData::FreeOfferLinksGroup& out) {
    in.Read("Telegram", out.Telegram);
    in.Read("Youtube", out.Youtube);
}

void ReadSensitivity(const StrictReader& in, ConfigWebData::SensitivitySettingsGroup& out) {
    in.Read("DefaultSensitivityMobile", out.DefaultSensitivityMobile);
    in.Read("DefaultSensitivityAimMobile", out.DefaultSensitivityAimMobile);
    in.Read("DefaultSensitivity", out.DefaultSensitivity);
    in.Read("DefaultSensitivityAim", out.DefaultSensitivityAim);
}

void ReadAutoAim(const StrictReader& in, ConfigWebData::AutoAimSettingsGroup& out) {
    in.Read("TweakCoefficient", out.TweakCoefficient);
    in.Read("TweakZoneWidth", out.TweakZoneWidth);
    in.Read("StickingCoefficient", out.StickingCoefficient);
    in.Read("MaxAimSpeed", out.MaxAimSpeed);
    in.Read("ExtraAimDistance", out.ExtraAimDistance);
}

void ReadBots(const StrictReader& in, ConfigWebData::BotsSettingsGroup& out) {
    in.Read("DamageCoefficient", out.DamageCoefficient);
}

json ParseJson(std::string_view text) {
    try {
        // The library's own exception is translated here so that callers have a single error type
        // to catch.
        return json::parse(text);
    } catch (const json::parse_error& error) {
        throw ConfigParseError(error.what());
    }
}

}  // namespace

ConfigWebData::FreeOfferLinksGroup::FreeOfferLinksGroup()
    : Telegram("https://t.me/zr_shooter_news"), Youtube("https://www.youtube.com/@zr_shooter") {}

// The address is copied at construction, so a record built earlier does not follow a later change
// of the root address.
ConfigWebData::ConfigWebData() : WebHost(ConfigWeb::DefaultWebHost()) {}

ConfigWebData ConfigWebData::Parse(std::string_view text) {
    json root = ParseJson(text);
    // A bare array or number is valid JSON and gets through ParseJson, so the root's type needs
    // its own check before members are looked up.
    if (!root.is_object())
        throw ConfigParseError(std::string("Error converting configuration: expected object, got ") + root.type_name());
    StrictReader in(root, {});
    // The defaults go in first because the readers skip missing members. Members of the file that
    // are not asked for below are ignored.
    ConfigWebData data;
    in.Read("MinVersion", data.MinVersion);
    in.Read("WebHost", data.WebHost);
    in.Read("ShopLink", data.ShopLink);
    if (auto group = in.Group("AdsOptions")) ReadAds(*group, data.AdsOptions);
    if (auto group = in.Group("FreeOfferLinks")) ReadLinks(*group, data.FreeOfferLinks);
    in.Read("OurGames", data.OurGames);
    if (auto group = in.Group("SensitivitySettings")) ReadSensitivity(*group, data.SensitivitySettings);
    if (auto group = in.Group("AutoAimSettings")) ReadAutoAim(*group, data.AutoAimSettings);
    if (auto group = in.Group("BotsSettings")) ReadBots(*group, data.BotsSettings);
    return data;
}

bool ConfigWebData::TryParse(std::string_view text, ConfigWebData& out, std::string& error) {
    try {
        // The assignment happens only once Parse has returned a complete record, so a failure
        // halfway through leaves the caller's data as it was.
        out = Parse(text);
        return true;
    } catch (const ConfigParseError& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace zr
