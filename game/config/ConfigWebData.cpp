/*
 * Turns configuration text into a record. Parse starts from a default-constructed record, then
 * walks the root object and its groups with a StrictReader, which carries the dotted path used in
 * messages. Problems take two routes: a wrong type throws ConfigParseError and ends the parse,
 * while a number outside its range is logged and only that member keeps its default. TryParse
 * turns the exception into a false result and an error text.
 */
#include "game/config/ConfigWebData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/assets/JsonText.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/config/ConfigWeb.h"

namespace zr {
namespace {

using json = nlohmann::json;

// Reads the members of one object of the file; a member present with the wrong type throws,
// a missing one leaves the value as it is.
class StrictReader {
public:
    // Only a reference to the node is kept, so the parsed document must outlive the reader; in
    // Parse, root lives until every group is read. The path is empty for the root object.
    StrictReader(const json& node, std::string path) : _node(node), _path(std::move(path)) {}

    void Read(const char* name, bool& out) const {
        if (const json* value = Member(name)) {
            if (!value->is_boolean()) Fail(name, "boolean", *value);
            out = value->get<bool>();
        }
    }

    // A whole number (120.0 is still one; 1.5 is not) within `range`.
    void Read(const char* name, int& out, ConfigRange range) const {
        const json* value = Member(name);
        if (!value) return;
        // 120.0 equals its truncation and passes, 1.5 truncates to 1 and fails. An infinity equals
        // its truncation too, so it is left to the range check.
        const bool whole =
            value->is_number_integer() ||
            (value->is_number_float() && std::trunc(value->get<double>()) == value->get<double>());
        if (!whole) Fail(name, "integer", *value);
        // The range is checked as a double before the cast, because converting a double that does
        // not fit an int is undefined. On entry out holds the default, which the warning quotes.
        if (const auto number = InRange(name, *value, range, out)) out = static_cast<int>(*number);
    }

    void Read(const char* name, float& out, ConfigRange range) const {
        const json* value = Member(name);
        if (!value) return;
        if (!value->is_number()) Fail(name, "number", *value);
        if (const auto number = InRange(name, *value, range, out)) out = static_cast<float>(*number);
    }

    // A null string member reads as empty.
    void Read(const char* name, std::string& out) const {
        if (const json* value = Member(name)) {
            // Null and missing differ: a null WebHost becomes empty, a missing one keeps the
            // built-in address.
            if (value->is_null()) out.clear();
            else if (!value->is_string()) Fail(name, "string", *value);
            else out = value->get<std::string>();
        }
    }

    void Read(const char* name, std::vector<std::string>& out) const {
        const json* value = Member(name);
        if (!value) return;
        if (!value->is_array()) Fail(name, "array of strings", *value);
        // Collected aside so that a bad item throws before out changes. An empty array is valid
        // and replaces the list with an empty one.
        std::vector<std::string> items;
        for (const json& item : *value) {
            if (!item.is_string()) Fail(name, "array of strings", item);
            items.push_back(item.get<std::string>());
        }
        out = std::move(items);
    }

    // The group's reader, or none when the file leaves the group out.
    std::optional<StrictReader> Group(const char* name) const {
        const json* value = Member(name);
        if (!value) return std::nullopt;
        if (!value->is_object()) Fail(name, "object", *value);
        // The path grows with each level, so InterTimeOut inside AdsOptions is reported as
        // AdsOptions.InterTimeOut.
        return StrictReader(*value, Join(name));
    }

private:
    const json* Member(const char* name) const {
        auto it = _node.find(name);
        return it == _node.end() ? nullptr : &*it;
    }

    std::string Join(const char* name) const { return _path.empty() ? name : _path + "." + name; }

    // The number when it lies in `range`; nothing, with a warning naming the member and the
    // default kept, when it does not (an infinity or a huge integer included).
    template <class T>
    std::optional<double> InRange(const char* name, const json& value, ConfigRange range, T kept) const {
        const double number = value.get<double>();
        // Both bounds are inclusive, and a NaN fails both comparisons, so it is refused as well.
        if (number >= range.least && number <= range.most) return number;
        Log::Warning("[ConfigWebData::Parse] '" + Join(name) + "' is " + JsonText::Excerpt(value) +
                     ", outside " + DoubleToString(range.least) + " to " + DoubleToString(range.most) +
                     ": the default " + DoubleToString(static_cast<double>(kept)) + " is used");
        return std::nullopt;
    }

    // Being noreturn, it lets the Read overloads use the value right after the check. A 1.5 for
    // InterTimeOut gives "expected integer, got number", since type_name has one word for all
    // numbers.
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
    in.Read("InterTimeOut", out.InterTimeOut, out.InterTimeOutRange);
    in.Read("RewardTimeOut", out.RewardTimeOut, out.RewardTimeOutRange);
}

void ReadLinks(const StrictReader& in, ConfigWebData::FreeOfferLinksGroup& out) {
    in.Read("Telegram", out.Telegram);
    in.Read("Youtube", out.Youtube);
}

void ReadSensitivity(const StrictReader& in, ConfigWebData::SensitivitySettingsGroup& out) {
    // The four values share one range, so 0 is refused here although the auto-aim numbers accept
    // it.
    const ConfigRange range = out.SensitivityRange;
    in.Read("DefaultSensitivityMobile", out.DefaultSensitivityMobile, range);
    in.Read("DefaultSensitivityAimMobile", out.DefaultSensitivityAimMobile, range);
    in.Read("DefaultSensitivity", out.DefaultSensitivity, range);
    in.Read("DefaultSensitivityAim", out.DefaultSensitivityAim, range);
}

void ReadAutoAim(const StrictReader& in, ConfigWebData::AutoAimSettingsGroup& out) {
    in.Read("TweakCoefficient", out.TweakCoefficient, out.TweakCoefficientRange);
    in.Read("TweakZoneWidth", out.TweakZoneWidth, out.TweakZoneWidthRange);
    in.Read("StickingCoefficient", out.StickingCoefficient, out.StickingCoefficientRange);
    in.Read("MaxAimSpeed", out.MaxAimSpeed, out.MaxAimSpeedRange);
    in.Read("ExtraAimDistance", out.ExtraAimDistance, out.ExtraAimDistanceRange);
}

void ReadBots(const StrictReader& in, ConfigWebData::BotsSettingsGroup& out) {
    in.Read("DamageCoefficient", out.DamageCoefficient, out.DamageCoefficientRange);
}

json ParseJson(std::string_view text) {
    json root;
    std::string error;
    if (!JsonText::Parse(text, root, error)) throw ConfigParseError(error);
    return root;
}

}  // namespace

ConfigWebData::FreeOfferLinksGroup::FreeOfferLinksGroup()
    : Telegram("https://t.me/zr_shooter_news"), Youtube("https://www.youtube.com/@zr_shooter") {}

// DefaultWebHost must stay free of ConfigWeb::Data(), which constructs this type and would
// recurse.
ConfigWebData::ConfigWebData() : WebHost(ConfigWeb::DefaultWebHost()) {}

ConfigWebData ConfigWebData::Parse(std::string_view text) {
    json root = ParseJson(text);
    if (!root.is_object())
        throw ConfigParseError(std::string("Error converting configuration: expected object, got ") + root.type_name());
    StrictReader in(root, {});
    // The built-in values come first, so whatever the file omits is already in place, including
    // every member of an omitted group.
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
        // Parse returns a complete record or throws, so out is assigned only on success. Other
        // exception types pass through.
        out = Parse(text);
        return true;
    } catch (const ConfigParseError& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace zr
