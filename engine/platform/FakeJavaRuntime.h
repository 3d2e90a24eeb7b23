// A Java side for tests: classes with static fields, objects with fields, and methods answered by
// handlers. Every call is recorded (class, member) in order. A member without a handler throws
// JavaException, as a missing Java method does.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace zr {

struct JavaObjectData {
    std::string className;
    std::map<std::string, JavaValue> fields;
    // Set on the Java side of a listener (NewProxy); held weakly, so a listener the game dropped
    // answers InvokeProxy with an exception instead of running.
    std::weak_ptr<AndroidJavaProxy> proxy;
};

class FakeJavaRuntime : public JavaRuntime {
public:
    // `self` is null for static methods and constructors.
    using Handler = std::function<JavaValue(const std::shared_ptr<JavaObjectData>& self, const std::vector<JavaValue>& args)>;

    struct CallRecord {
        std::string className;
        std::string member;
        std::vector<JavaValue> args;
    };

    static std::shared_ptr<JavaObjectData> MakeObject(std::string className);

    void SetStatic(const std::string& className, const std::string& field, JavaValue value);
    // Handles `method` of the class (static or instance); "<init>" handles constructors.
    void On(const std::string& className, const std::string& method, Handler handler);

    std::vector<CallRecord> Calls() const;
    bool WasCalled(const std::string& className, const std::string& member) const;

    JavaValue GetStatic(const std::string& className, const std::string& field) override;
    JavaValue CallStatic(const std::string& className, const std::string& method,
                         const std::vector<JavaValue>& args) override;
    JavaValue Call(const std::shared_ptr<JavaObjectData>& object, const std::string& method,
                   const std::vector<JavaValue>& args) override;
    JavaValue Get(const std::shared_ptr<JavaObjectData>& object, const std::string& field) override;
    std::shared_ptr<JavaObjectData> New(const std::string& className, const std::vector<JavaValue>& args) override;
    std::shared_ptr<JavaObjectData> NewProxy(const std::shared_ptr<AndroidJavaProxy>& proxy) override;

    // Plays the Java side calling a listener the game handed over (an argument holding a proxy),
    // from any thread, as the Android library does. Recorded like the other calls.
    JavaValue InvokeProxy(const std::shared_ptr<JavaObjectData>& listener, const std::string& method,
                          const std::vector<JavaValue>& args = {});

private:
    JavaValue Dispatch(const std::string& className, const std::string& method,
                       const std::shared_ptr<JavaObjectData>& self, const std::vector<JavaValue>& args);
    void Record(const std::string& className, const std::string& member, const std::vector<JavaValue>& args);

    mutable std::mutex _mutex;
    std::map<std::string, std::map<std::string, JavaValue>> _statics;
    std::map<std::string, Handler> _handlers;
    std::vector<CallRecord> _calls;
};

}  // namespace zr
