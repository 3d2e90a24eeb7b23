/*
 * Polls the room's members after each frame and turns changes in their alive flag and root object
 * into a list of lives. Frame drives Spawned and WatchStillness, while kill feed messages reach
 * OnKill on their own and only add a killer's name to a life already listed. Each member's Seen
 * entry points into _lives and _stuck by index, which stays right as those vectors grow. Finish
 * has to run before the lives are read, because an open life has no real end until then.
 */
#include "apps/zrsim/MatchWatch.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "game/bots/BotController.h"
#include "game/bots/BotsManager.h"
#include "game/bots/behaviour/BotBehaviourController.h"
#include "game/match/RoomMembersController.h"
#include "game/match/zr_GameManager.h"
#include "kit/killfeed/KillFeed.h"

namespace zr {
namespace {

std::string Clock(double seconds) {
    const int whole = static_cast<int>(seconds);
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

// Height is left out, so two points one above the other are at distance 0.
float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

MatchWatch::MatchWatch() {
    // The handler captures this, so the watch has to stay at one address while it is subscribed.
    _kills = KillFeed::onMessage().Scoped([this](const KillFeedMessage& message) { OnKill(message); });
}

double MatchWatch::Now() const {
    // Without a manager the time reads 0, so Finish needs the manager to be there still, or open
    // lives would end at 0.
    const zr_GameManager* manager = zr_GameManager::Instance();
    return manager ? manager->PlayedSeconds() : 0.0;
}

void MatchWatch::Frame() {
    zr_GameManager* manager = zr_GameManager::Instance();
    const RoomMembersController* members = manager ? manager->RoomMembersController() : nullptr;
    if (!members) return;
    const double now = Now();
    std::map<int, const BotController*> bots;
    if (const BotsManager* botsManager = manager->BotsManager())
        for (const auto& handle : botsManager->Bots)
            if (const BotController* bot = handle.Get(); bot && bot->RoomMember)
                bots[bot->RoomMember->Id] = bot;
    for (const auto& member : members->RoomMembers()) {
        Seen& seen = _members[member->Id];
        const GameObject* root = member->Transform.Get();
        const bool alive = member->IsAlive && root;
        // A life starts when a new or dead member is found alive, or when a living one has a
        // different root object, which catches a respawn with no dead frame in between.
        if (alive && (!seen.alive || seen.root != root))
            Spawned(seen, member->Name, member->IsBot, root->transform().position(), now);
        if (!alive && seen.alive && seen.life >= 0) {
            _lives[static_cast<std::size_t>(seen.life)].end = now;
            _lives[static_cast<std::size_t>(seen.life)].died = true;
            seen.stuck = -1;
        }
        // Updated only after Spawned, which reads the previous frame's flag to tell whether an
        // older life is still open.
        seen.alive = alive;
        seen.root = alive ? root : nullptr;
        if (!alive || !member->IsBot) continue;
        const auto bot = bots.find(member->Id);
        const bool hasTarget = bot != bots.end() && bot->second->BehaviourController &&
                               bot->second->BehaviourController->TargetController.TargetExists;
        WatchStillness(seen, member->Name, hasTarget, root->transform().position(), now);
    }
}

void MatchWatch::Spawned(Seen& seen, const std::string& name, bool bot, const glm::vec3& at, double now) {
    // A life still open here was replaced without a dead frame being seen. It gets an end but died
    // stays false, so neither the median nor the spawn kills count it.
    if (seen.alive && seen.life >= 0) _lives[static_cast<std::size_t>(seen.life)].end = now;
    // Someone else still standing on the spot this one appears on.
    for (const auto& [id, other] : _members)
        if (&other != &seen && other.alive && other.root && other.life >= 0) {
            const auto* root = static_cast<const GameObject*>(other.root);
            if (FlatDistance(root->transform().position(), at) < TakenRadius)
                _taken.push_back({name, _lives[static_cast<std::size_t>(other.life)].name, now});
        }
    seen.life = static_cast<int>(_lives.size());
    _lives.push_back({name, bot, now, now, false, {}});
    seen.anchor = at;
    seen.still = now;
    seen.stuck = -1;
}

void MatchWatch::WatchStillness(Seen& seen, const std::string& name, bool hasTarget, const glm::vec3& at,
                                double now) {
    // Distance is measured from the anchor, not from the last frame, so slow creeping adds up: at
    // 0.3 m a frame in a straight line, the fourth frame is 1.2 m away and restarts the count.
    if (!hasTarget || FlatDistance(at, seen.anchor) > StuckRadius) {
        seen.anchor = at;
        seen.still = now;
        seen.stuck = -1;
        return;
    }
    if (now - seen.still <= StuckSeconds) return;
    // One entry covers a whole stillness: with the anchor set at 20 s it is made in the first
    // frame after 30 s, with 20 as its start, and later frames only lengthen it.
    if (seen.stuck < 0) {
        seen.stuck = static_cast<int>(_stuck.size());
        _stuck.push_back({name, seen.anchor, seen.still, 0});
    }
    _stuck[static_cast<std::size_t>(seen.stuck)].seconds = now - seen.still;
}

// Adds the killer only; the end and died are set by Frame. A victim's name with no life listed
// changes nothing.
void MatchWatch::OnKill(const KillFeedMessage& message) {
    // The victim's life has just ended (or ends this frame): the last one of that name.
    for (auto life = _lives.rbegin(); life != _lives.rend(); ++life)
        if (life->name == message.Victim) {
            life->killer = message.Killer;
            return;
        }
}

void MatchWatch::Finish() {
    const double now = Now();
    for (auto& [id, seen] : _members)
        if (seen.alive && seen.life >= 0) _lives[static_cast<std::size_t>(seen.life)].end = now;
}

// The pointers go into _lives, so they hold only until another life is added. The limit is
// exclusive: a death exactly 3 s after the spawn is not counted.
std::vector<const MatchWatch::Life*> MatchWatch::SpawnKills() const {
    std::vector<const Life*> kills;
    for (const Life& life : _lives)
        if (life.died && life.seconds() < SpawnKillSeconds) kills.push_back(&life);
    return kills;
}

double MatchWatch::MedianBotLife() const {
    std::vector<double> seconds;
    for (const Life& life : _lives)
        if (life.bot && life.died) seconds.push_back(life.seconds());
    if (seconds.empty()) return 0;
    std::sort(seconds.begin(), seconds.end());
    const std::size_t middle = seconds.size() / 2;
    // Lives of 4, 6 and 10 s give index 1, so 6; with a fourth of 20 s the middle is 2 and the
    // result is (6 + 10) / 2 = 8.
    return seconds.size() % 2 ? seconds[middle] : (seconds[middle - 1] + seconds[middle]) / 2;
}

std::vector<std::string> MatchWatch::Report() const {
    std::vector<std::string> lines;
    int ended = 0;
    for (const Life& life : _lives) ended += life.died;
    lines.push_back(Format("lives: {0} ended by a death, a bot's lasting {1:F1} s at the median", ended,
                           MedianBotLife()));
    const auto spawnKills = SpawnKills();
    std::string kills = Format("spawn kills (a death within {0:F0} s of the spawn): {1}", SpawnKillSeconds,
                               spawnKills.size());
    // A colon leads the first item and a semicolon each later one; the lists below are joined the
    // same way.
    for (const Life* life : spawnKills)
        kills += Format("{0} {1} {2:F1} s after spawning at {3}{4}", life == spawnKills.front() ? ":" : ";",
                        life->name, life->seconds(), Clock(life->spawn),
                        life->killer.empty() ? std::string() : ", by " + life->killer);
    lines.push_back(kills);
    std::string taken = Format("spawn points taken by someone standing on them: {0}", _taken.size());
    for (const TakenSpawn& spawn : _taken)
        taken += Format("{0} {1} on {2} at {3}", &spawn == &_taken.front() ? ":" : ";", spawn.name,
                        spawn.other, Clock(spawn.at));
    lines.push_back(taken);
    std::string stuck = Format("stuck bots (within {0:F0} m for over {1:F0} s with a target): {2}",
                               StuckRadius, StuckSeconds, _stuck.size());
    for (const Stuck& bot : _stuck)
        stuck +=
            Format("{0} {1} at ({2:F1}, {3:F1}) from {4} for {5:F0} s", &bot == &_stuck.front() ? ":" : ";",
                   bot.name, bot.where.x, bot.where.z, Clock(bot.from), bot.seconds);
    lines.push_back(stuck);
    return lines;
}

}  // namespace zr
