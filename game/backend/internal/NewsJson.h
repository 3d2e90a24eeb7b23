// Reads of the news records' small integer and enumeration members, which the shared codec does
// not cover: a number in range (enumerations also by member name), else BackendJsonError.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

namespace zr::news_json {

// Member `name` of `object` into `out` when present, checked against [min, max].
void ReadInteger(const nlohmann::json& object, std::string_view name, std::int64_t min, std::int64_t max,
                 std::int64_t& out);

template <class T>
void ReadSmall(const nlohmann::json& object, std::string_view name, T& out, std::int64_t min,
               std::int64_t max) {
    std::int64_t value = static_cast<std::int64_t>(out);
    ReadInteger(object, name, min, max, value);
    out = static_cast<T>(value);
}

// An enumeration of one byte, given as its number or its member's name.
void ReadEnumByte(const nlohmann::json& object, std::string_view name,
                  std::initializer_list<std::pair<std::string_view, int>> names, int& out);

}  // namespace zr::news_json
