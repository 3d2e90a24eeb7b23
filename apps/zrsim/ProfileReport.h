// What zrsim prints of the player's profile: the coin ledger since the run began (coins in must
// equal coins out plus the stored balance), the inventory, the daily reward, the purchases and
// where the player is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace zr {

class ProfileReport {
public:
    struct Ledger {
        std::int64_t in = 0;
        std::int64_t out = 0;
    };

    // Starts the ledger at the balance now (for a new player, the start coins), or goes on with
    // the ledger of an earlier start of the game.
    explicit ProfileReport(std::optional<Ledger> carried = std::nullopt);
    ProfileReport(const ProfileReport&) = delete;
    ProfileReport& operator=(const ProfileReport&) = delete;
    Ledger ledger() const { return {_in, _out}; }
    // The ledger's line: "coins: in ... = out ... + balance ... (stored ...): adds up".
    std::string CoinsLine() const;

    std::vector<std::string> Describe() const;
    // Coins in = coins out + the balance stored in the profile.
    bool AddsUp() const;

private:
    std::int64_t _in = 0;
    std::int64_t _out = 0;
    Subscription _changes;
    Subscription _restored;
};

}  // namespace zr
