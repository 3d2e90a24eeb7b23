// Reading and writing the backend's JSON records. Members are matched by name without regard to
// case; a member of the wrong type throws BackendJsonError, which fails the whole response.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/JsonText.h"

namespace zr {

// Signals that a response does not have the expected shape. Codecs and FromJson methods throw it,
// ReadMember catches it to add the member name, and it derives from std::runtime_error, so a
// handler for std::exception catches it as well.
class BackendJsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The member named `name` (exact match first, then without regard to case), or null.
const nlohmann::json* FindMember(const nlohmann::json& object, std::string_view name);

// Chooses how a type is read and written. The general case hands over to the record's own FromJson
// and ToJson, and those call ReadMember again, so nested records and lists recurse through here. A
// type without these two methods needs a specialization.
template <class T>
struct JsonCodec {
    static void Read(const nlohmann::json& value, T& out) { out.FromJson(value); }
    static nlohmann::json Write(const T& value) { return value.ToJson(); }
};

namespace detail {
template <class T>
void ReadPrimitive(const nlohmann::json& value, T& out, bool ok, const char* expected) {
    if (!ok)
        throw BackendJsonError(std::string("expected ") + expected + ", got " + JsonText::Excerpt(value));
    out = value.get<T>();
}
}  // namespace detail

template <>
struct JsonCodec<std::string> {
    static void Read(const nlohmann::json& v, std::string& out) {
        if (v.is_null()) {
            out.clear();
            return;
        }
        detail::ReadPrimitive(v, out, v.is_string(), "a string");
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};
template <>
struct JsonCodec<int> {
    static void Read(const nlohmann::json& v, int& out) {
        // A number past an int's range would wrap; it is as wrong as a string.
        const bool fits = v.is_number_unsigned()  ? v.get<std::uint64_t>() <= 2147483647u
                          : v.is_number_integer() ? v.get<std::int64_t>() >= -2147483647 - 1 &&
                                                        v.get<std::int64_t>() <= 2147483647
                                                  : false;
        detail::ReadPrimitive(v, out, fits, "an integer");
    }
    static nlohmann::json Write(int v) { return v; }
};
template <>
struct JsonCodec<std::int64_t> {
    static void Read(const nlohmann::json& v, std::int64_t& out) {
        const bool fits = v.is_number_integer() &&
                          (!v.is_number_unsigned() || v.get<std::uint64_t>() <= 9223372036854775807u);
        detail::ReadPrimitive(v, out, fits, "an integer");
    }
    static nlohmann::json Write(std::int64_t v) { return v; }
};
template <>
struct JsonCodec<bool> {
    static void Read(const nlohmann::json& v, bool& out) { detail::ReadPrimitive(v, out, v.is_boolean(), "true or false"); }
    static nlohmann::json Write(bool v) { return v; }
};
template <>
struct JsonCodec<double> {
    static void Read(const nlohmann::json& v, double& out) { detail::ReadPrimitive(v, out, v.is_number(), "a number"); }
    static nlohmann::json Write(double v) { return v; }
};
template <>
struct JsonCodec<nlohmann::json> {
    static void Read(const nlohmann::json& v, nlohmann::json& out) { out = v; }
    static nlohmann::json Write(const nlohmann::json& v) { return v; }
};
template <class T>
struct JsonCodec<std::vector<T>> {
    static void Read(const nlohmann::json& v, std::vector<T>& out) {
        out.clear();
        if (v.is_null()) return;
        if (!v.is_array()) throw BackendJsonError("expected an array, got " + JsonText::Excerpt(v));
        for (const auto& e : v) {
            T item{};
            JsonCodec<T>::Read(e, item);
            out.push_back(std::move(item));
        }
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(JsonCodec<T>::Write(e));
        return a;
    }
};

// Reads member `name` of `object` into `out` when present; names the member in errors.
template <class T>
void ReadMember(const nlohmann::json& object, std::string_view name, T& out) {
    // An absent member leaves `out` at its default, unlike a null one, which clears a string or
    // list and throws for a number or boolean.
    const nlohmann::json* value = FindMember(object, name);
    if (!value) return;
    try {
        JsonCodec<T>::Read(*value, out);
    } catch (const BackendJsonError& e) {
        // Each level puts its own name in front, so an error from a nested record reads as a path
        // from the outer member to the inner one.
        throw BackendJsonError("member '" + std::string(name) + "': " + e.what());
    }
}

}  // namespace zr
