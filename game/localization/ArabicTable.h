// The 42 Arabic and Persian letters the shaper knows, each mapped to its isolated presentation
// form. For an isolated form F, F+1 is the final form, F+2 the initial and F+3 the medial one
// (letters that never join the next one, such as Alef Maksura, use only the first two).
#pragma once

#include <cstdint>
#include <vector>

namespace zr {

struct ArabicMapping {
    char32_t from;
    char32_t to;
};

class ArabicTable {
public:
    static const ArabicTable& ArabicMapper();

    // The isolated form of `code`, or `code` unchanged when it is not in the table.
    char32_t Convert(char32_t code) const;

    const std::vector<ArabicMapping>& mapList() const { return _mapList; }

private:
    ArabicTable();
    std::vector<ArabicMapping> _mapList;
};

}  // namespace zr
