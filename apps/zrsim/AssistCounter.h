// What the aim assists did in one zrsim match and how often the player's shots struck: the times
// auto-aim locked on a target and the frames it pulled the look (summed over the player's lives),
// the times auto-shoot began to fire, and the player's hits on bots. Call Frame after each frame.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class BotController;
class BotsManager;
class PlayerLookAutoAim;
class zr_AutoWeaponFire;

class AssistCounter {
public:
    struct Counts {
        int shots = 0;  // the player's rounds fired (each pellet's shell once)
        int hits = 0;   // bullets and blasts of the player that hurt a bot
        int locks = 0, pulledFrames = 0;
        int autoShootPulls = 0;

        Counts& operator+=(const Counts& other);
        double HitRate() const { return shots > 0 ? 100.0 * hits / shots : 0.0; }
    };

    AssistCounter();
    void Frame();
    Counts counts() const;

    // "  <label>: ..." on one line.
    static void Print(const char* label, const Counts& counts, bool assists);

private:
    void FollowBots();
    void FollowPlayer();
    void Follow(BotController& bot);

    Counts _counts;
    Counts _earlierLives, _thisLife;  // the auto-aim's, which the player's body owns
    Handle<PlayerLookAutoAim> _look;
    Handle<zr_AutoWeaponFire> _autoFire;
    const BotsManager* _bots = nullptr;
    Subscription _shots, _spawned;
    std::vector<Subscription> _damaged;
};

}  // namespace zr
