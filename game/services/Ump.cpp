/*
 * Queries and opens the privacy options on the Java side. Each call first creates the shared Java
 * object if the slot is empty, then calls a static method of the class. Java exceptions end here
 * as logged warnings.
 */
#include "game/services/Ump.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "engine/platform/JavaBridge.h"

namespace zr {
namespace {

// The Java object is made on first use and kept, as the library expects.
std::unique_ptr<AndroidJavaObject>& UmpObject() {
    static std::unique_ptr<AndroidJavaObject>* slot = [] {
        auto* s = new std::unique_ptr<AndroidJavaObject>();
        // Only the Java object is released; the slot itself stays, and the next call fills it
        // again.
        StaticState::Register([] { UmpObject().reset(); });
        return s;
    }();
    return *slot;
}

void EnsureJavaObject() {
    if (!UmpObject())
        UmpObject() = std::make_unique<AndroidJavaObject>(AndroidJavaObject::New(Ump::JavaClass));
}

}  // namespace

bool Ump::IsPrivacyOptionsRequired() {
    try {
        EnsureJavaObject();
        return AndroidJavaClass(JavaClass).CallStatic<bool>("isPrivacyOptionsRequired");
    } catch (const JavaException& e) {
        Log::Warning(std::string("[Ump::IsPrivacyOptionsRequired] ") + e.what());
        // A failed query reads as not required, so the caller cannot tell the two apart.
        return false;
    }
}

void Ump::ShowPrivacyOptions() {
    try {
        EnsureJavaObject();
        AndroidJavaClass(JavaClass).CallStatic("showPrivacyOptions");
    } catch (const JavaException& e) {
        Log::Warning(std::string("[Ump::ShowPrivacyOptions] ") + e.what());
    }
}

}  // namespace zr
