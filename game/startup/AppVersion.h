// A dotted version of two to four numbers ("0.8", "1.4.2", "1.0.0.7"). A missing third or
// fourth part ranks below any present one, so 0.8 is lower than 0.8.0.
#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace zr {

class AppVersion {
public:
    // Nothing when the text is not two to four dot-separated non-negative numbers.
    static std::optional<AppVersion> Parse(std::string_view text);

    auto operator<=>(const AppVersion&) const = default;
    std::string ToString() const;

private:
    std::array<long long, 4> _parts{-1, -1, -1, -1};  // -1: not given
};

}  // namespace zr
