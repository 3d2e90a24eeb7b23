// Watches a zrsim match for what its report and the balance figures need, from the room's
// members, frame by frame: every life (whose, from its spawn to its death or the match's end),
// the deaths that came within SpawnKillSeconds of a spawn and who made them, spawns on a spot
// another living participant stood on, and bots that stood within StuckRadius metres for more
// than StuckSeconds while they had a target.
#pragma once

#include <glm/vec3.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace zr {

struct KillFeedMessage;

class MatchWatch {
public:
    static constexpr double SpawnKillSeconds = 3;
    static constexpr double StuckSeconds = 10;
    static constexpr float StuckRadius = 1;
    static constexpr float TakenRadius = 1;  // metres between two participants on one spawn point

    struct Life {
        std::string name;
        bool bot = true;
        double spawn = 0, end = 0;  // game seconds since play started
        bool died = false;          // false: still alive when the match ended
        std::string killer;         // who ended it, when the kill feed told
        double seconds() const { return end - spawn; }
    };
    struct Stuck {
        std::string name;
        glm::vec3 where{0.0f};
        double from = 0, seconds = 0;  // game seconds since play started
    };
    struct TakenSpawn {
        std::string name, other;
        double at = 0;
    };

    MatchWatch();

    // After every frame of the match.
    void Frame();
    // At the match's end: lives still going end now, and so do the bots standing still.
    void Finish();

    const std::vector<Life>& lives() const { return _lives; }
    std::vector<const Life*> SpawnKills() const;
    const std::vector<Stuck>& stuck() const { return _stuck; }
    const std::vector<TakenSpawn>& takenSpawns() const { return _taken; }
    // The median length of the bots' lives that ended in a death; 0 without one.
    double MedianBotLife() const;

    // The report's lines for the match: lives, spawn kills, taken spawn points, stuck bots.
    std::vector<std::string> Report() const;

private:
    struct Seen {
        bool alive = false;
        const void* root = nullptr;  // the object of the life being watched
        int life = -1;               // index into _lives
        glm::vec3 anchor{0.0f};      // where a bot was standing, and since when, with a target
        double still = 0;
        int stuck = -1;  // index into _stuck while this stillness is reported
    };

    double Now() const;
    void Spawned(Seen& seen, const std::string& name, bool bot, const glm::vec3& at, double now);
    void WatchStillness(Seen& seen, const std::string& name, bool hasTarget, const glm::vec3& at, double now);
    void OnKill(const KillFeedMessage& message);

    std::map<int, Seen> _members;  // by room-member id
    std::vector<Life> _lives;
    std::vector<Stuck> _stuck;
    std::vector<TakenSpawn> _taken;
    Subscription _kills;
};

}  // namespace zr
