// Stand-in for the Android Java bridge. Game code calls Java classes and objects by name, as on
// the phone; a JavaRuntime answers. On the desktop there is none and every call throws
// JavaException, as a missing class would; tests install a FakeJavaRuntime that plays the Java side.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zr {

class AndroidJavaObject;
class AndroidJavaProxy;

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct JavaObjectData;

// A Java value: nothing (void/null), a primitive, a string, a string array or an object.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, double, std::string,
                               std::vector<std::string>, std::shared_ptr<JavaObjectData>>;

class JavaRuntime {
public:
    virtual ~JavaRuntime() = default;
    virtual JavaValue GetStatic(const std::string& className, const std::string& field) = 0;
    virtual JavaValue CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Call(const std::shared_ptr<JavaObjectData>& object, const std::string& method,
                           const std::vector<JavaValue>& args) = 0;
    virtual JavaValue Get(const std::shared_ptr<JavaObjectData>& object, const std::string& field) = 0;
    virtual std::shared_ptr<JavaObjectData> New(const std::string& className, const std::vector<JavaValue>& args) = 0;
    // A Java object implementing the proxy's interface by calling its Invoke (AndroidJavaProxy.h).
    // A runtime without proxies throws JavaException.
    virtual std::shared_ptr<JavaObjectData> NewProxy(const std::shared_ptr<AndroidJavaProxy>& proxy);
};

class JavaBridge {
public:
    static void Install(std::shared_ptr<JavaRuntime> runtime);
    // The installed runtime; throws JavaException when there is none.
    static JavaRuntime& Runtime();
    static bool Available();
};

namespace detail {
template <class T>
T FromJava(JavaValue value, const std::string& what);
template <class T>
JavaValue ToJava(T&& value) {
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, AndroidJavaObject>) return value.data();
    else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) return std::string(value);
    else if constexpr (std::is_same_v<D, long> || std::is_same_v<D, long long>) return static_cast<std::int64_t>(value);
    else return JavaValue(std::forward<T>(value));
}
}  // namespace detail

class AndroidJavaObject {
public:
    AndroidJavaObject() = default;
    explicit AndroidJavaObject(std::shared_ptr<JavaObjectData> data) : _data(std::move(data)) {}
    // Creates a Java object of the class with these constructor arguments.
    template <class... Args>
    static AndroidJavaObject New(const std::string& className, Args&&... args) {
        return AndroidJavaObject(
            JavaBridge::Runtime().New(className, {detail::ToJava(std::forward<Args>(args))...}));
    }

    const std::shared_ptr<JavaObjectData>& data() const { return _data; }
    bool IsNull() const { return !_data; }
    const std::string& className() const;

    template <class R = void, class... Args>
    R Call(const std::string& method, Args&&... args) const {
        Check(method);
        auto result = JavaBridge::Runtime().Call(_data, method, {detail::ToJava(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<R>) return detail::FromJava<R>(std::move(result), method);
    }
    template <class R>
    R Get(const std::string& field) const {
        Check(field);
        return detail::FromJava<R>(JavaBridge::Runtime().Get(_data, field), field);
    }

private:
    void Check(const std::string& member) const;
    std::shared_ptr<JavaObjectData> _data;
};

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className) : _className(std::move(className)) {}
    const std::string& className() const { return _className; }

    template <class R = void, class... Args>
    R CallStatic(const std::string& method, Args&&... args) const {
        auto result = JavaBridge::Runtime().CallStatic(_className, method, {detail::ToJava(std::forward<Args>(args))...});
        if constexpr (!std::is_void_v<R>) return detail::FromJava<R>(std::move(result), method);
    }
    template <class R>
    R GetStatic(const std::string& field) const {
        return detail::FromJava<R>(JavaBridge::Runtime().GetStatic(_className, field), field);
    }

private:
    std::string _className;
};

namespace detail {
template <class T>
T FromJava(JavaValue value, const std::string& what) {
    if constexpr (std::is_same_v<T, AndroidJavaObject>) {
        if (std::holds_alternative<std::monostate>(value)) return AndroidJavaObject();
        if (auto object = std::get_if<std::shared_ptr<JavaObjectData>>(&value)) return AndroidJavaObject(*object);
    } else if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else {
        if (auto v = std::get_if<T>(&value)) return *v;
    }
    throw JavaException("java.lang.ClassCastException: unexpected type from " + what);
}
}  // namespace detail

}  // namespace zr
