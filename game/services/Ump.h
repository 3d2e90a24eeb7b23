// Google's consent platform through the makers' Android library: whether the law asks for a
// privacy-options entry point, and opening it. Without Java (desktop) no options are required.
#pragma once

namespace zr {

class Ump {
public:
    static constexpr const char* JavaClass = "com.orvane.ump.Ump";

    static bool IsPrivacyOptionsRequired();
    static void ShowPrivacyOptions();
};

}  // namespace zr
