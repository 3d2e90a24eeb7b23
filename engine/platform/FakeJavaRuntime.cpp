// The listener side of the fake Java runtime; the rest of it lives beside the bridge.
#include "engine/platform/FakeJavaRuntime.h"

#include "engine/platform/AndroidJavaProxy.h"

namespace zr {

std::shared_ptr<JavaObjectData> FakeJavaRuntime::NewProxy(const std::shared_ptr<AndroidJavaProxy>& proxy) {
    auto data = MakeObject(proxy->javaInterface());
    data->proxy = proxy;
    return data;
}

JavaValue FakeJavaRuntime::InvokeProxy(const std::shared_ptr<JavaObjectData>& listener,
                                       const std::string& method, const std::vector<JavaValue>& args) {
    if (!listener) throw JavaException("java.lang.NullPointerException: " + method + " on a null listener");
    Record(listener->className, method, args);
    auto proxy = listener->proxy.lock();
    if (!proxy)
        throw JavaException("java.lang.IllegalStateException: " + listener->className + " has no live proxy");
    return proxy->Invoke(method, args);
}

}  // namespace zr
