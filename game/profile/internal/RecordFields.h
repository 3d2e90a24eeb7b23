// Reading the ';'-separated fields of stored profile records. Numbers are decimal, booleans
// "True"/"False" in any case; surrounding spaces are allowed, anything else is a failure.
#pragma once

#include <string_view>
#include <vector>

namespace zr::internal {

std::vector<std::string_view> SplitFields(std::string_view record);
bool ParseInt(std::string_view text, int& out);
bool ParseBool(std::string_view text, bool& out);

}  // namespace zr::internal
