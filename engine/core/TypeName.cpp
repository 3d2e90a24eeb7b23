#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>

namespace zr {

std::string SimpleTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments, then namespaces and enclosing classes.
    if (auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    return name;
}

std::string CurrentExceptionTypeName() {
#ifdef __EMSCRIPTEN__
    // The browser build's exceptions cannot be asked for their type: rethrow and catch instead.
    if (!std::current_exception()) return "unknown exception";
    try {
        throw;
    } catch (const std::exception& e) {
        return SimpleTypeName(typeid(e));
    } catch (...) {
        return "unknown exception";
    }
#endif
    const std::type_info* type = abi::__cxa_current_exception_type();
    return type ? SimpleTypeName(*type) : "unknown exception";
}

}  // namespace zr
