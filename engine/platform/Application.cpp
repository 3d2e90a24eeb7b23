/*
 * Keeps what the game asks about its application and device in one process-wide AppState, which
 * the static accessors read and change through State(). Language and device id are worked out on
 * first request and then remembered, while the other values start from defaults and change through
 * setters. Quit and OpenURL only record and log the request, so whoever runs the loop has to poll
 * for it. The lifecycle events are raised by the Notify calls, not by Quit. A StaticState reset
 * swaps in a new AppState, which drops the stored values and the event objects together.
 */
#include "engine/platform/Application.h"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"

#ifndef ZR_VERSION
#define ZR_VERSION "0.0.0"
#endif

namespace zr {
namespace {

struct AppState {
    std::string version = ZR_VERSION;
    std::string productName = "Zolt Rush";
    RuntimePlatform platform = RuntimePlatform::LinuxPlayer;
    // Empty means no answer was given, which differs from an answer of false: isMobilePlatform
    // falls back to the platform only when this is empty.
    std::optional<bool> mobileDevice;  // the web page's answer, where it gave one
    SystemLanguage language = SystemLanguage::Unknown;
    // Separate from the value because Unknown is a legitimate result; without the flag an unknown
    // language would be looked up again on each call.
    bool languageSet = false;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::string deviceId;
    bool quitRequested = false;
    int exitCode = 0;
    std::vector<std::string> urls;
    Event<bool> pause;
    Event<bool> focus;
    Event<> quitting;
};

// Returns the pointer itself, not the state, so that the reset can replace the whole object. The
// holder is allocated with new and not deleted, so it stays usable while other statics are
// destroyed at exit.
std::unique_ptr<AppState>& Slot() {
    static std::unique_ptr<AppState>* slot = [] {
        auto* s = new std::unique_ptr<AppState>(std::make_unique<AppState>());
        // The reset calls Slot() again, so it may run only after this initialiser has returned;
        // entering it earlier would re-enter the static's own initialisation.
        StaticState::Register([] { Slot() = std::make_unique<AppState>(); });
        return s;
    }();
    return *slot;
}

// The reference, and the references the accessors return from it, last only until the next reset;
// fetch them again instead of keeping them.
AppState& State() { return *Slot(); }

struct LanguageCode {
    const char* code;
    SystemLanguage language;
};

// Maps the language part of a locale to the enum. Several codes may share a language ("sh", "sr"
// and "hr"), and the region plays no part, so "zh_TW" gives plain Chinese.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans}, {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian}, {"ca", SystemLanguage::Catalan},
    {"zh", SystemLanguage::Chinese},   {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},
    {"nl", SystemLanguage::Dutch},     {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},
    {"fo", SystemLanguage::Faroese},   {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},
    {"de", SystemLanguage::German},    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian}, {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"it", SystemLanguage::Italian},   {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},
    {"lv", SystemLanguage::Latvian},   {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},
    {"no", SystemLanguage::Norwegian}, {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},
    {"ro", SystemLanguage::Romanian},  {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian},
    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian}, {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},      {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

// Takes the first of the three variables that holds a real locale, in the order in which POSIX
// lets them override each other. That variable decides even when its language is not in the table:
// LC_ALL=xx gives Unknown although LANG is de_DE.
SystemLanguage LanguageFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The null test has to come first, because a string_view cannot be built from a null
        // pointer.
        if (!value || !*value || std::string_view(value) == "C" || std::string_view(value) == "POSIX") continue;
        std::string_view code(value);
        // Cuts off region, encoding and modifier: "de_DE.UTF-8" becomes "de". Without a separator
        // find_first_of returns npos and the whole value stays.
        code = code.substr(0, code.find_first_of("_.@"));
        for (auto& entry : kLanguageCodes)
            if (code == entry.code) return entry.language;
        return SystemLanguage::Unknown;
    }
    // Reached when no variable names a locale, which is different from naming one the table lacks.
    return SystemLanguage::English;
}

std::string MakeDeviceId() {
    // The machine's id where there is one, else a random one for this process.
    std::ifstream in("/etc/machine-id");
    std::string id;
    // The extraction fails when the file could not be opened or is empty, and the random id below
    // takes over.
    if (in >> id && !id.empty()) return id;
    std::random_device device;
    char buffer[33];
    // Draws 32 lowercase hex digits, one per call of the random device; the 33rd char of the
    // buffer is for the terminator.
    for (int i = 0; i < 32; ++i) buffer[i] = "0123456789abcdef"[device() % 16];
    buffer[32] = '\0';
    return buffer;
}

}  // namespace

// The table follows the order of the SystemLanguage enum, so a language added there needs its name
// at the same position here: English has value 10 and names[10] is "English". A value past the end
// gives "Unknown".
const char* SystemLanguageName(SystemLanguage language) {
    static constexpr const char* names[] = {
        "Afrikaans", "Arabic",    "Basque",     "Belarusian", "Bulgarian", "Catalan",      "Chinese",
        "Czech",     "Danish",    "Dutch",      "English",    "Estonian",  "Faroese",      "Finnish",
        "French",    "German",    "Greek",      "Hebrew",     "Hungarian", "Icelandic",    "Indonesian",
        "Italian",   "Japanese",  "Korean",     "Latvian",    "Lithuanian", "Norwegian",   "Polish",
        "Portuguese", "Romanian", "Russian",    "SerboCroatian", "Slovak", "Slovenian",    "Spanish",
        "Swedish",   "Thai",      "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified",
        "ChineseTraditional", "Hindi", "Unknown"};
    auto index = static_cast<std::size_t>(language);
    return index < std::size(names) ? names[index] : "Unknown";
}

const std::string& Application::version() { return State().version; }
void Application::SetVersion(std::string version) { State().version = std::move(version); }
const std::string& Application::productName() { return State().productName; }

RuntimePlatform Application::platform() { return State().platform; }
void Application::SetPlatform(RuntimePlatform platform) { State().platform = platform; }
void Application::SetMobileDevice(bool mobile) { State().mobileDevice = mobile; }
bool Application::isMobilePlatform() {
    // An answer from the page wins in both directions: false makes even the Android platform count
    // as not mobile.
    if (State().mobileDevice) return *State().mobileDevice;
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}

SystemLanguage Application::systemLanguage() {
    auto& s = State();
    if (!s.languageSet) {
        s.language = LanguageFromEnvironment();
        s.languageSet = true;
    }
    return s.language;
}

void Application::SetSystemLanguage(SystemLanguage language) {
    State().language = language;
    // Marks the language as decided, so the environment no longer overrides it, even when the
    // value set is Unknown.
    State().languageSet = true;
}

NetworkReachability Application::internetReachability() { return State().reachability; }
void Application::SetInternetReachability(NetworkReachability r) { State().reachability = r; }

const std::string& Application::deviceUniqueIdentifier() {
    auto& s = State();
    if (s.deviceId.empty()) s.deviceId = MakeDeviceId();
    return s.deviceId;
}

void Application::Quit(int exitCode) {
    auto& s = State();
    // The first request wins: after Quit(2), a later Quit(0) leaves the exit code at 2.
    if (s.quitRequested) return;
    s.quitRequested = true;
    s.exitCode = exitCode;
    Log::Info("[Application::Quit] Quit requested");
}

bool Application::isQuitRequested() { return State().quitRequested; }
int Application::exitCode() { return State().exitCode; }

void Application::OpenURL(std::string url) {
    // Logged before the push, since the move leaves url without its text.
    Log::Info("[Application::OpenURL] " + url);
    State().urls.push_back(std::move(url));
}

const std::vector<std::string>& Application::openedUrls() { return State().urls; }

Event<bool>& Application::pauseChanged() { return State().pause; }
Event<bool>& Application::focusChanged() { return State().focus; }
Event<>& Application::quitting() { return State().quitting; }
void Application::NotifyPause(bool paused) { State().pause.Raise(paused); }
void Application::NotifyFocus(bool focused) { State().focus.Raise(focused); }
void Application::NotifyQuitting() { State().quitting.Raise(); }

}  // namespace zr
