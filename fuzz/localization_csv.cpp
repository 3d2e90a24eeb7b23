// The localisation table as the game reads it from its CSV file: any text gives rows keyed by
// its header, or none.
#include <cstdint>
#include <string_view>

#include "game/localization/CsvParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const zr::CsvParser::Row& row : zr::CsvParser::Parse(text)) (void)row.Find("English");
    return 0;
}
