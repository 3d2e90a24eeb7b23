// The remote configuration file as the configuration step reads it: any bytes parse or are
// refused with a message, never a crash, and what parses keeps every number in its range.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/config/ConfigWebData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    zr::ConfigWebData parsed;
    std::string error;
    if (!zr::ConfigWebData::TryParse(std::string_view(reinterpret_cast<const char*>(data), size), parsed,
                                     error))
        return 0;
    const auto& bots = parsed.BotsSettings;
    if (!(bots.DamageCoefficient >= bots.DamageCoefficientRange.least &&
          bots.DamageCoefficient <= bots.DamageCoefficientRange.most))
        std::abort();
    const auto& ads = parsed.AdsOptions;
    if (ads.InterTimeOut < 0 || ads.RewardTimeOut < 0) std::abort();
    return 0;
}
