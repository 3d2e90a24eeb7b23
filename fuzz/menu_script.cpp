// zrsim's menu scripts: any text reads as steps whose numbers are in their ranges, or is refused
// with the line that does not read.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "apps/zrsim/MenuScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto steps = zr::MenuScript::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (!steps) return 0;
    for (const zr::MenuStep& step : *steps) {
        if (step.kind == zr::MenuStep::Kind::Wait && !(step.number >= 0 && step.number <= 600)) std::abort();
        if (step.kind == zr::MenuStep::Kind::Finish && (step.kills < 0 || step.kills > 10000)) std::abort();
    }
    return 0;
}
