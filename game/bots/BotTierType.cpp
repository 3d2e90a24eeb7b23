/*
 * Converts a bot's weapon role to text and reads it from data fields. Both functions spell out the
 * same four names, so a new role must be added to each.
 */
#include "game/bots/BotTierType.h"

#include "engine/assets/FieldReader.h"

namespace zr {

std::string_view BotTierTypeName(BotTierType type) {
    switch (type) {
        case BotTierType::AssaultOne:
            return "AssaultOne";
        case BotTierType::AssaultTwo:
            return "AssaultTwo";
        case BotTierType::ShotgunOne:
            return "ShotgunOne";
        case BotTierType::SniperOne:
            return "SniperOne";
    }
    // Reached only by a number without an enumerator, such as 4 cast to BotTierType.
    return "Unknown";
}

bool ReadBotTierType(const FieldReader& in, std::string_view field, BotTierType& out) {
    return in.ReadEnum(field, out,
                       {{"AssaultOne", BotTierType::AssaultOne},
                        {"AssaultTwo", BotTierType::AssaultTwo},
                        {"ShotgunOne", BotTierType::ShotgunOne},
                        {"SniperOne", BotTierType::SniperOne}});
}

}  // namespace zr
