/*
 * Asks the installed Java runtime for an object that stands for a proxy, and turns the cases where
 * that cannot be done into JavaException.
 */
#include "engine/platform/AndroidJavaProxy.h"

namespace zr {

// Base behaviour for a runtime without proxy support; FakeJavaRuntime overrides it.
std::shared_ptr<JavaObjectData> JavaRuntime::NewProxy(const std::shared_ptr<AndroidJavaProxy>& proxy) {
    throw JavaException("java.lang.UnsupportedOperationException: no proxy for " + proxy->javaInterface());
}

AndroidJavaObject AndroidJavaProxy::JavaObject() {
    auto self = weak_from_this().lock();
    if (!self)
        throw JavaException("java.lang.IllegalStateException: " + _javaInterface + " proxy is not shared");
    return AndroidJavaObject(JavaBridge::Runtime().NewProxy(self));
}

void AndroidJavaProxy::ThrowNoSuchMethod(const std::string& methodName) const {
    throw JavaException("java.lang.NoSuchMethodError: " + _javaInterface + "." + methodName);
}

}  // namespace zr
