/*
 * Routes Java calls to the runtime held in one process-wide slot, and implements a scripted
 * runtime that answers from tables of static fields and handlers. Static and instance calls meet
 * in Dispatch, which records the call, finds a handler under "class.method" and runs it. One mutex
 * guards the tables and the call log, and is not held while a handler runs. Missing entries
 * surface as a JavaException whose text starts with the matching Java exception name.
 */
#include "engine/platform/JavaBridge.h"

#include <mutex>

#include "engine/core/StaticState.h"
#include "engine/platform/FakeJavaRuntime.h"

namespace zr {
namespace {
// The slot is allocated once and not freed, so it stays usable during static destruction; the
// registered callback only empties it.
std::shared_ptr<JavaRuntime>& Slot() {
    static std::shared_ptr<JavaRuntime>* slot = [] {
        auto* s = new std::shared_ptr<JavaRuntime>();
        StaticState::Register([] { Slot().reset(); });
        return s;
    }();
    return *slot;
}
}  // namespace

// Installing null uninstalls: Available turns false and Runtime throws.
void JavaBridge::Install(std::shared_ptr<JavaRuntime> runtime) { Slot() = std::move(runtime); }

// The reference does not share ownership, so it must not be kept across an Install.
JavaRuntime& JavaBridge::Runtime() {
    if (!Slot()) throw JavaException("java.lang.UnsatisfiedLinkError: no Java runtime on this platform");
    return *Slot();
}

bool JavaBridge::Available() { return static_cast<bool>(Slot()); }

const std::string& AndroidJavaObject::className() const {
    // The function returns a reference, so a null object needs an empty string that outlives the
    // call.
    static const std::string none;
    return _data ? _data->className : none;
}

// Call and Get run this before asking for the runtime, so a null object is reported as such even
// when none is installed.
void AndroidJavaObject::Check(const std::string& member) const {
    if (!_data) throw JavaException("java.lang.NullPointerException: " + member + " on a null object");
}

std::shared_ptr<JavaObjectData> FakeJavaRuntime::MakeObject(std::string className) {
    auto data = std::make_shared<JavaObjectData>();
    data->className = std::move(className);
    return data;
}

void FakeJavaRuntime::SetStatic(const std::string& className, const std::string& field, JavaValue value) {
    std::lock_guard lock(_mutex);
    _statics[className][field] = std::move(value);
}

void FakeJavaRuntime::On(const std::string& className, const std::string& method, Handler handler) {
    std::lock_guard lock(_mutex);
    // Class "a.B" and method "c" share the key "a.B.c"; registering the pair again replaces the
    // handler.
    _handlers[className + "." + method] = std::move(handler);
}

void FakeJavaRuntime::Record(const std::string& className, const std::string& member,
                             const std::vector<JavaValue>& args) {
    std::lock_guard lock(_mutex);
    _calls.push_back({className, member, args});
}

std::vector<FakeJavaRuntime::CallRecord> FakeJavaRuntime::Calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

bool FakeJavaRuntime::WasCalled(const std::string& className, const std::string& member) const {
    std::lock_guard lock(_mutex);
    for (auto& c : _calls)
        if (c.className == className && c.member == member) return true;
    return false;
}

JavaValue FakeJavaRuntime::GetStatic(const std::string& className, const std::string& field) {
    // Record takes the mutex itself, so it has to finish before the lock below. A read that then
    // throws is still in the log.
    Record(className, field, {});
    std::lock_guard lock(_mutex);
    auto cls = _statics.find(className);
    if (cls == _statics.end()) throw JavaException("java.lang.ClassNotFoundException: " + className);
    auto value = cls->second.find(field);
    if (value == cls->second.end()) throw JavaException("java.lang.NoSuchFieldError: " + field);
    return value->second;
}

JavaValue FakeJavaRuntime::Dispatch(const std::string& className, const std::string& method,
                                    const std::shared_ptr<JavaObjectData>& self, const std::vector<JavaValue>& args) {
    Record(className, method, args);
    Handler handler;
    {
        std::lock_guard lock(_mutex);
        auto it = _handlers.find(className + "." + method);
        // The handler is copied out under the lock and called after it, so it may call back into
        // this runtime or replace its own entry.
        if (it != _handlers.end()) handler = it->second;
    }
    if (!handler) throw JavaException("java.lang.NoSuchMethodError: " + className + "." + method);
    return handler(self, args);
}

JavaValue FakeJavaRuntime::CallStatic(const std::string& className, const std::string& method,
                                      const std::vector<JavaValue>& args) {
    return Dispatch(className, method, nullptr, args);
}

JavaValue FakeJavaRuntime::Call(const std::shared_ptr<JavaObjectData>& object, const std::string& method,
                                const std::vector<JavaValue>& args) {
    // Looks only under the object's own class name; a handler registered for a base class is not
    // found.
    return Dispatch(object->className, method, object, args);
}

JavaValue FakeJavaRuntime::Get(const std::shared_ptr<JavaObjectData>& object, const std::string& field) {
    Record(object->className, field, {});
    auto it = object->fields.find(field);
    if (it == object->fields.end()) throw JavaException("java.lang.NoSuchFieldError: " + field);
    return it->second;
}

std::shared_ptr<JavaObjectData> FakeJavaRuntime::New(const std::string& className, const std::vector<JavaValue>& args) {
    bool hasConstructor;
    {
        std::lock_guard lock(_mutex);
        hasConstructor = _handlers.count(className + ".<init>") > 0;
    }
    // Without an "<init>" handler a class can still be created, as an object with only its name
    // set. Dispatch records by itself, so each path logs the construction once.
    if (!hasConstructor) {
        Record(className, "<init>", args);
        return MakeObject(className);
    }
    auto value = Dispatch(className, "<init>", nullptr, args);
    // A handler that returns something other than an object, such as nothing, gets a fresh one
    // made for it.
    if (auto object = std::get_if<std::shared_ptr<JavaObjectData>>(&value)) return *object;
    return MakeObject(className);
}

}  // namespace zr
