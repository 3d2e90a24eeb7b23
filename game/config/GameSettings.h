// The build's own settings, shipped as the data asset "GameSettings": the store the build is
// for, test switches, the servers it talks to, build stamps and the device identity. One
// instance per process: GameSettings::Instance().
#pragma once

#include <string>

#include "game/config/Store.h"
#include "game/storage/SingletonAsset.h"
#include "game/storage/SingletonAttributes.h"

namespace zr {

class FieldReader;

class GameSettings : public SingletonAsset<GameSettings> {
public:
    static constexpr AssetAttribute Asset{"Assets/Settings", "GameSettings", ".asset"};
    static constexpr std::string_view WebGLIdKey = "IdWebGL";

    zr::Store Store = zr::Store::GooglePlay;  // names the configuration file, the ad network, ...
    bool IsTest = false;              // shows the test label at start-up
    bool NoInAppInEditor = false;
    bool SkipNewsInEditor = false;
    bool UseFakeAdsInEditor = false;
    // Answers as a phone whatever the platform, so the desktop can run the touch path.
    bool ForceMobilePlatform = false;
    // Base address of the configuration server ("http://host:port/"); the apps may override it.
    std::string ConfigRootAddress;
    // Backend base address used until the configuration names one; empty means the
    // configuration server itself.
    std::string WebHostAddress;

    // The platform's device identifier, read afresh at each call and cached.
    const std::string& GetDeviceId();
    // The application's version string.
    static std::string GameVersion();

    void SetBuildTime(std::string buildTime) { _buildTime = std::move(buildTime); }
    void SetBundleCode(std::string bundleCode) { _bundleCode = std::move(bundleCode); }
    // The stamp written by the build tooling, or a placeholder when none was written.
    std::string GetBuildTime() const;
    // The build's version code, or "0" when none was written.
    std::string GetBundleCode() const;
    // "<version>#<bundle code>".
    std::string GetFullVersionName() const;
    // The stored web-build identifier ("IdWebGL"), created as a new GUID at first use.
    static std::string GetWebGLId();

    void Deserialize(const FieldReader& fields);

private:
    std::string _buildTime;
    std::string _bundleCode;
    std::string _currentDeviceId;
};

}  // namespace zr
