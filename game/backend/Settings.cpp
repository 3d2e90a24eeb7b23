/*
 * Holds the backend client's settings for the whole process. Values with accessors live in one
 * SettingsState reached through State(), while the plain ones are static members defined here;
 * Reset restores both groups. Setters refuse unusable input before storing, so a getter only has
 * to check whether its value is set. Failures over the host, device and account strings are logged
 * and thrown, the others are just thrown.
 */
#include "game/backend/Settings.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Format.h"
#include "engine/core/StaticState.h"

namespace zr {
namespace {

// An empty string means unset for the text values. The number and the enums use optional instead,
// so that no value of theirs has to stand for "not set".
struct SettingsState {
    std::string webHost;
    std::string sessionServerHost;
    std::optional<std::int64_t> userId;
    std::optional<zr::Store> store;
    std::optional<zr::Platform> platform;
    std::optional<zr::Language> language;
    std::optional<zr::GameType> gameType;
    std::string version;
    std::string deviceId;
    std::string accountId;
    std::shared_ptr<ILogger> logger = std::make_shared<ConsoleLogger>();
};

// Created on first use and never deleted, so it can still be reached while other static objects
// are being destroyed.
SettingsState& State() {
    static SettingsState* state = [] {
        auto* s = new SettingsState();
        // Registered once, together with the creation. The callback must not run during this call:
        // Reset calls State(), whose static is still being initialised here.
        StaticState::Register([] { Settings::Reset(); });
        return s;
    }();
    return *state;
}

// An empty string is blank too, since all_of is true for an empty range. The unsigned char
// parameter is needed because isspace is undefined for negative char values.
bool IsBlank(const std::string& value) {
    return std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isspace(c); });
}

[[noreturn]] void Throw(const std::string& message) { throw DalException(message); }

[[noreturn]] void LogAndThrow(const std::string& message) {
    Settings::Logger().Error(message);
    throw DalException(message);
}

}  // namespace

std::vector<std::string> Settings::InnerSign;
bool Settings::IsBan = false;
std::string Settings::MyToken;
std::string Settings::SessionID;
std::int16_t Settings::VersionId = 1;
bool Settings::IsDebug = false;
bool Settings::UseCustomTransport = false;

// The reference is to the stored string itself, so a later SetWebHost or Reset changes what the
// caller sees; copy it to keep the old value.
const std::string& Settings::WebHost() {
    if (State().webHost.empty()) LogAndThrow("WebHost in DAL is NULL or Empty");
    return State().webHost;
}

void Settings::SetWebHost(const std::string& value) {
    if (IsBlank(value)) LogAndThrow("Value (from set) WebHost DAL is NULL or Empty");
    State().webHost = value;
    Logger().Info("WebHost in DAL changed on " + value);
}

const std::string& Settings::SessionServerHost() {
    if (State().sessionServerHost.empty()) LogAndThrow("sessionServerHost in DAL is NULL or Empty");
    return State().sessionServerHost;
}

void Settings::SetSessionServerHost(const std::string& value) {
    if (IsBlank(value)) LogAndThrow("Value (from set) _sessionServerHost DAL is NULL or Empty");
    State().sessionServerHost = value;
    Logger().Info("_sessionServerHost in DAL changed on " + value);
}

std::int64_t Settings::MyUserId() {
    if (!State().userId) Throw("No user in DAL (Possible not yet authorized)");
    return *State().userId;
}

void Settings::SetMyUserId(std::int64_t value) {
    // Ids start at 1. A 0 or -5 throws before the assignment, so an id set earlier stays in place.
    if (value <= 0) Throw(Format("Not correct user:'{0}' in DAL (Possible not yet authorized)", value));
    State().userId = value;
}

// NewsStorage::TryGetLink relies on this exception to notice that the store is not set yet.
zr::Store Settings::MyStore() {
    if (!State().store) Throw("No store in DAL (Possible not yet init)");
    return *State().store;
}
void Settings::SetMyStore(zr::Store value) { State().store = value; }

zr::Platform Settings::MyPlatform() {
    if (!State().platform) Throw("No platform in DAL");
    return *State().platform;
}
void Settings::SetMyPlatform(zr::Platform value) { State().platform = value; }

zr::Language Settings::MyLanguage() {
    if (!State().language) Throw("No language in DAL (Possible not yet init)");
    return *State().language;
}
void Settings::SetMyLanguage(zr::Language value) { State().language = value; }

zr::GameType Settings::MyGameType() {
    if (!State().gameType) Throw("No game in DAL (Possible not yet init)");
    return *State().gameType;
}
void Settings::SetMyGameType(zr::GameType value) { State().gameType = value; }

// Returned by value because "N/A" is not stored anywhere. Setting an empty version brings "N/A"
// back.
std::string Settings::Version() { return State().version.empty() ? "N/A" : State().version; }
void Settings::SetVersion(const std::string& value) { State().version = value; }

const std::string& Settings::DeviceId() {
    if (State().deviceId.empty()) LogAndThrow("No DeviceId in DAL");
    return State().deviceId;
}

void Settings::SetDeviceId(const std::string& value) {
    if (IsBlank(value)) LogAndThrow("Not correct value for DeviceId");
    State().deviceId = value;
}

const std::string& Settings::AccountId() {
    if (State().accountId.empty()) LogAndThrow("No AccountId in DAL");
    return State().accountId;
}

void Settings::SetAccountId(const std::string& value) {
    if (IsBlank(value)) LogAndThrow("Not correct value for AccountId");
    State().accountId = value;
}

ILogger& Settings::Logger() { return *State().logger; }

void Settings::SetCustomLogger(std::shared_ptr<ILogger> logger) {
    // A null logger is ignored and the current one stays, which lets Logger() dereference the
    // pointer without a check.
    if (logger) State().logger = std::move(logger);
}

void Settings::Reset() {
    // Assigns into the existing object, so the pointer kept by State() stays valid; the logger
    // becomes a new ConsoleLogger. The static members below are not part of that object and must
    // be restored one by one, to the same values as in their definitions.
    State() = SettingsState();
    InnerSign.clear();
    IsBan = false;
    MyToken.clear();
    SessionID.clear();
    VersionId = 1;
    IsDebug = false;
    UseCustomTransport = false;
}

}  // namespace zr
