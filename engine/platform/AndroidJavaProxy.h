// A C++ object implementing a Java interface: the listener the game hands to a Java library
// that calls back. The Java side may call from any of its own threads and Invoke runs on that
// thread, so a proxy that touches game state hands the call on (MainThreadDispatcher).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace zr {

class AndroidJavaProxy : public std::enable_shared_from_this<AndroidJavaProxy> {
public:
    // `javaInterface` is the interface's full Java name ("com.example.IListener").
    explicit AndroidJavaProxy(std::string javaInterface) : _javaInterface(std::move(javaInterface)) {}
    virtual ~AndroidJavaProxy() = default;
    AndroidJavaProxy(const AndroidJavaProxy&) = delete;
    AndroidJavaProxy& operator=(const AndroidJavaProxy&) = delete;

    const std::string& javaInterface() const { return _javaInterface; }

    // The Java object standing for this proxy, to pass as a call's argument. The proxy must be
    // owned by a shared_ptr; throws JavaException when it is not or there is no Java runtime.
    AndroidJavaObject JavaObject();

    // One call of an interface method by the Java side, on the caller's thread. Throws
    // JavaException for a method the interface does not have.
    virtual JavaValue Invoke(const std::string& methodName, const std::vector<JavaValue>& args) = 0;

protected:
    [[noreturn]] void ThrowNoSuchMethod(const std::string& methodName) const;

private:
    std::string _javaInterface;
};

}  // namespace zr
