// The desktop client's input scripts (JSON): any bytes read as steps, or are refused with the
// step and what is wrong with it; nesting past the limit is refused before a value is built.
#include <cstdint>
#include <string>

#include "apps/zrgame/script/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    (void)zr::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
