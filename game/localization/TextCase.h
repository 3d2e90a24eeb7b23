// Upper-casing of interface text in the table's languages: Latin (with its accented letters),
// Greek and Cyrillic; scripts without case pass through unchanged.
#pragma once

#include <string>
#include <string_view>

namespace zr {

class TextCase {
public:
    static std::string ToUpper(std::string_view text);
};

}  // namespace zr
