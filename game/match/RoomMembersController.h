// Everyone in a match and who is whose enemy or ally. The members are kept in the order they
// joined; a dead member stays (not alive) until it spawns again. Follows the local player's
// spawns and deaths from the game's event hub; the bots manager reports the bots' own.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "game/match/GameMode.h"
#include "game/match/RoomMember.h"

namespace zr {

class BotsManager;
class GameObject;
class zr_GameManager;

class RoomMembersController {
public:
    using MemberPtr = std::shared_ptr<RoomMember>;

    // Subscribes to the local player's spawn and death. `gameManager` must outlive this
    // controller (the game manager disposes it).
    RoomMembersController(zr_GameManager* gameManager, BotsManager* botsManager, GameMode gameMode);
    ~RoomMembersController();
    RoomMembersController(const RoomMembersController&) = delete;
    RoomMembersController& operator=(const RoomMembersController&) = delete;

    // Drops the subscriptions.
    void Dispose();

    // Adds the member under its id; false (nothing changed) when the id is taken.
    bool TryAdd(MemberPtr member);
    // The member with that id, or null.
    RoomMember* Get(int id) const;
    // The same member, shared (for those who keep it, as a bot keeps its target); null when none.
    MemberPtr Find(int id) const;
    const std::vector<MemberPtr>& RoomMembers() const { return _members; }

    // Free-for-all: never (not even a member with itself); missions: both are bots; otherwise
    // both are on the same team. Unknown ids are no one's allies.
    bool IsAllies(int firstId, int secondId) const;
    // The living members that are enemies of `roomMemberId`, in the order they joined.
    std::vector<RoomMember*> GetEnemies(int roomMemberId) const;

    GameMode gameMode() const { return _gameMode; }
    BotsManager* botsManager() const { return _botsManager; }

    // The local player spawned: its member takes the new objects and is alive. Also called for
    // a player who spawned before this controller was made.
    void OnPlayerSpawned();
    // A bot of this match spawned (its member takes the new objects and is alive) or died (its
    // member stays, not alive). Unknown ids change nothing.
    void OnMemberSpawned(int id, GameObject* root, GameObject* aimTarget);
    void OnMemberDied(int id);

private:
    void OnPlayerDied();

    std::vector<MemberPtr> _members;
    zr_GameManager* _gameManager;
    BotsManager* _botsManager;
    GameMode _gameMode;
    Subscription _playerSpawned, _playerDied;
};

}  // namespace zr
