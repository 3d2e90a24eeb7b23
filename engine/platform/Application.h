// The application and the device as the game sees them: version, platform, language,
// reachability, the quit request, the URL opener and the lifecycle notifications. On the desktop
// the values come from the build and can be set (a flag of the apps, or a test).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace zr {

enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, Android, IPhonePlayer, WebGLPlayer };

enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian,
    Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean,
    Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish,
    Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};

const char* SystemLanguageName(SystemLanguage language);

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

class Application {
public:
    static const std::string& version();
    static void SetVersion(std::string version);
    static const std::string& productName();

    static RuntimePlatform platform();
    static void SetPlatform(RuntimePlatform platform);
    // A phone's platform, or the browser's answer where the web build gave one (touch screen).
    static bool isMobilePlatform();
    // The web build: whether the browser runs on a phone or tablet (coarse pointer, touch).
    static void SetMobileDevice(bool mobile);

    // From the environment's LANG on the desktop ("de_DE.UTF-8" is German).
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);

    static NetworkReachability internetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    static const std::string& deviceUniqueIdentifier();

    // Asks the platform to end the application; the apps stop their loop when they see it.
    static void Quit(int exitCode = 0);
    static bool isQuitRequested();
    static int exitCode();

    static void OpenURL(std::string url);
    static const std::vector<std::string>& openedUrls();

    // Lifecycle notifications: going to the background (true) and back, focus, quitting.
    static Event<bool>& pauseChanged();
    static Event<bool>& focusChanged();
    static Event<>& quitting();
    static void NotifyPause(bool paused);
    static void NotifyFocus(bool focused);
    static void NotifyQuitting();
};

}  // namespace zr
