// What zrsim prints of the player's profile: the coin ledger since the run began (coins in must
// equal coins out plus the stored balance), the inventory, the daily reward, the purchases and
// where the player is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace zr {

class ProfileReport {
public:
    // Starts the ledger at the balance now (for a new player, the start coins).
    ProfileReport();

    std::vector<std::string> Describe() const;
    // Coins in = coins out + the balance stored in the profile.
    bool AddsUp() const;

private:
    std::int64_t _in = 0;
    std::int64_t _out = 0;
    Subscription _changes;
};

}  // namespace zr
