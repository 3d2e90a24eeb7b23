// The makers' Android analytics forwarder, reached through the Java bridge.
#pragma once

#include <string>

#include "game/services/IAnalyticAdapter.h"

namespace zr {

class OrvaneAnalytic {
public:
    static constexpr const char* JavaClass = "com.orvane.firebase.FirebaseOrvane";
    static constexpr const char* PlainEventMethod = "logEvent";
    static constexpr const char* ParamsEventMethod = "logEventWithParams";

    static void SendEvent(const std::string& name);
    static void SendEvent(const std::string& name, const AnalyticParameters& parameters);
};

}  // namespace zr
