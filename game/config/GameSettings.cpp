/*
 * Fills the build's settings from the fields of their asset and composes the version and identity
 * strings. Empty build stamps are replaced when they are read, so the stored fields stay empty.
 * The web identifier is kept in Prefs instead of the asset, which lets it last from one run to the
 * next.
 */
#include "game/config/GameSettings.h"

#include <cstdio>
#include <random>

#include "engine/assets/FieldReader.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"

namespace zr {
namespace {

constexpr const char* kNoBuildTime = "00/00/0000 00:00:00";

// A random (version 4) GUID in its hyphenated lower-case form.
std::string NewGuid() {
    std::random_device device;
    // Drawn as unsigned because the standard distribution does not support character types.
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned char bytes[16];
    for (auto& b : bytes) b = static_cast<unsigned char>(byte(device));
    // The upper half of byte 6 holds the version, so 0xAB becomes 0x4B. In byte 8 the top two bits
    // become 10, the variant mark: 0xFF becomes 0xBF.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    // 32 hex digits, 4 hyphens and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                  bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                  bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
    return text;
}

// Accepts the store as a name or as a number. An unknown one is reported and `out` keeps its
// previous value.
void ReadStore(const FieldReader& fields, Store& out) {
    if (fields.Kind("Store") == JsonKind::String) {
        std::string name;
        fields.Read("Store", name);
        if (auto store = StoreFromName(name)) out = *store;
        else fields.ReportWrongValue("Store", name);
        return;
    }
    int number = StoreNumber(out);
    if (!fields.Read("Store", number)) return;
    // Looked up rather than cast, since the numbers have gaps: 4 belongs to no store.
    if (auto store = StoreFromNumber(number)) out = *store;
    else fields.ReportWrongValue("Store", std::to_string(number));
}

}  // namespace

const std::string& GameSettings::GetDeviceId() {
    // The returned reference is to this member, so a later call may change the text behind it.
    _currentDeviceId = Application::deviceUniqueIdentifier();
    return _currentDeviceId;
}

std::string GameSettings::GameVersion() { return Application::version(); }

std::string GameSettings::GetBuildTime() const { return _buildTime.empty() ? kNoBuildTime : _buildTime; }

std::string GameSettings::GetBundleCode() const { return _bundleCode.empty() ? "0" : _bundleCode; }

std::string GameSettings::GetFullVersionName() const { return Application::version() + "#" + GetBundleCode(); }

std::string GameSettings::GetWebGLId() {
    std::string id = Prefs::HasKey(WebGLIdKey) ? Prefs::GetString(WebGLIdKey) : NewGuid();
    Prefs::SetString(WebGLIdKey, id);
    return id;
}

void GameSettings::Deserialize(const FieldReader& fields) {
    // Inside the class, Store means the member, not the enum type.
    ReadStore(fields, Store);
    fields.Read("IsTest", IsTest);
    fields.Read("NoInAppInEditor", NoInAppInEditor);
    fields.Read("SkipNewsInEditor", SkipNewsInEditor);
    fields.Read("UseFakeAdsInEditor", UseFakeAdsInEditor);
    fields.Read("ForceMobilePlatform", ForceMobilePlatform);
    fields.Read("ConfigRootAddress", ConfigRootAddress);
    fields.Read("WebHostAddress", WebHostAddress);
    fields.Read("_buildTime", _buildTime);
    fields.Read("_bundleCode", _bundleCode);
}

}  // namespace zr
