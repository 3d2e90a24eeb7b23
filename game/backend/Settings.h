// The backend client's identity and connection settings, filled once at start-up. Reading a
// value that was never set, or setting a blank one, throws DalException with the client's message.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/backend/BackendEnums.h"
#include "game/backend/ILogger.h"

namespace zr {

class DalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Settings {
public:
    static const std::string& WebHost();
    static void SetWebHost(const std::string& value);
    static const std::string& SessionServerHost();
    static void SetSessionServerHost(const std::string& value);
    static std::int64_t MyUserId();
    static void SetMyUserId(std::int64_t value);
    static zr::Store MyStore();
    static void SetMyStore(zr::Store value);
    static zr::Platform MyPlatform();
    static void SetMyPlatform(zr::Platform value);
    static zr::Language MyLanguage();
    static void SetMyLanguage(zr::Language value);
    static zr::GameType MyGameType();
    static void SetMyGameType(zr::GameType value);
    // "N/A" when unset.
    static std::string Version();
    static void SetVersion(const std::string& value);
    static const std::string& DeviceId();
    static void SetDeviceId(const std::string& value);
    static const std::string& AccountId();
    static void SetAccountId(const std::string& value);

    // Plain values.
    static std::vector<std::string> InnerSign;
    static bool IsBan;
    static std::string MyToken;
    static std::string SessionID;
    static std::int16_t VersionId;
    static bool IsDebug;
    static bool UseCustomTransport;

    static ILogger& Logger();
    static void SetCustomLogger(std::shared_ptr<ILogger> logger);

    // Back to the state before start-up (tests).
    static void Reset();
};

}  // namespace zr
