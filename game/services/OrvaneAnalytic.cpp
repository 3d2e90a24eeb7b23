/*
 * Logs each analytics event and forwards it to a static method of the Java class. Both overloads
 * first make sure a Java object exists, held in a process-wide slot, although the event call
 * itself goes through the class. A JavaException is caught and logged as a warning, so a failed
 * event is lost but does not stop the caller.
 */
#include "game/services/OrvaneAnalytic.h"

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/platform/JavaBridge.h"

namespace zr {
namespace {

// The Java object is made on first use, as the Android package expects.
std::unique_ptr<AndroidJavaObject>& FirebaseObject() {
    static std::unique_ptr<AndroidJavaObject>* slot = [] {
        auto* s = new std::unique_ptr<AndroidJavaObject>();
        // When run, this empties the slot but keeps it, so the next event creates a fresh Java
        // object.
        StaticState::Register([] { FirebaseObject().reset(); });
        return s;
    }();
    return *slot;
}

void EnsureJavaObject() {
    if (!FirebaseObject()) FirebaseObject() = std::make_unique<AndroidJavaObject>(AndroidJavaObject::New(OrvaneAnalytic::JavaClass));
}

}  // namespace

void OrvaneAnalytic::SendEvent(const std::string& name) {
    Log::Info("Event for analytic: " + name);
    try {
        EnsureJavaObject();
        AndroidJavaClass(JavaClass).CallStatic(PlainEventMethod, name);
    } catch (const JavaException& e) {
        Log::Warning(std::string("[OrvaneAnalytic::SendEvent] ") + e.what());
    }
}

void OrvaneAnalytic::SendEvent(const std::string& name, const AnalyticParameters& parameters) {
    Log::Info("Event for analytic: " + name);
    // Parallel lists: the same position in both belongs to one parameter, so (a, 1), (b, 2) become
    // [a, b] and [1, 2]. Order and duplicate names are kept.
    std::vector<std::string> keys, values;
    for (const auto& [key, value] : parameters) {
        Log::Info("key: " + key);
        keys.push_back(key);
    }
    for (const auto& [key, value] : parameters) {
        Log::Info("value: " + value);
        values.push_back(value);
    }
    try {
        EnsureJavaObject();
        AndroidJavaClass(JavaClass).CallStatic(ParamsEventMethod, name, keys, values);
    } catch (const JavaException& e) {
        Log::Warning(std::string("[OrvaneAnalytic::SendEvent] ") + e.what());
    }
}

}  // namespace zr
