// Where Thai, written without spaces between words, may break between words: libthai's
// dictionary-based word breaking. Without its dictionary every character cluster is a boundary
// (logged once), so text still wraps.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace zr {

class ThaiWordBreaks {
public:
    // Positions i (0 < i < thai.size()) before which a new word starts in `thai`, a run of Thai
    // code points, ascending.
    static std::vector<std::size_t> Find(std::u32string_view thai);
};

}  // namespace zr
