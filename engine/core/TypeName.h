// The simple name of a C++ type as a person would write it: "ConfigWebLoadStep", not
// "zr::ConfigWebLoadStep" nor the mangled form. Used in log lines and resource names.
#pragma once

#include <string>
#include <typeinfo>

namespace zr {

std::string SimpleTypeName(const std::type_info& type);

// Inside a catch block: the simple name of the type of the exception being handled ("int" for
// `throw 7`); "unknown exception" when it cannot be told.
std::string CurrentExceptionTypeName();

template <class T>
const std::string& TypeNameOf() {
    static const std::string name = SimpleTypeName(typeid(T));
    return name;
}

}  // namespace zr
