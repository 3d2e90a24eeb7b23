/*
 * Keeps the roster of a match and answers who is allied with or hostile to whom, by rules that
 * depend on the game mode. Members enter once and are not removed; spawns and deaths only change
 * their objects and their alive flag. The local player's changes arrive through event
 * subscriptions made at construction, the bots' through direct calls by id.
 */
#include "game/match/RoomMembersController.h"

#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameManager.h"

namespace zr {

RoomMembersController::RoomMembersController(zr_GameManager* gameManager, BotsManager* botsManager,
                                             GameMode gameMode)
    : _gameManager(gameManager), _botsManager(botsManager), _gameMode(gameMode) {
    // The callbacks capture this object, so the subscriptions must end before it does; the
    // destructor sees to that by way of Dispose.
    _playerSpawned = zr_EventHandler::onLocalPlayerSpawn().Scoped([this] { OnPlayerSpawned(); });
    _playerDied = zr_EventHandler::onLocalPlayerDeath().Scoped([this] { OnPlayerDied(); });
}

RoomMembersController::~RoomMembersController() { Dispose(); }

void RoomMembersController::Dispose() {
    _playerSpawned.Reset();
    _playerDied.Reset();
}

bool RoomMembersController::TryAdd(MemberPtr member) {
    // A null member is refused as well. Unique ids matter because each lookup stops at the first
    // match.
    if (!member || Get(member->Id)) return false;
    _members.push_back(std::move(member));
    return true;
}

RoomMember* RoomMembersController::Get(int id) const {
    for (const MemberPtr& member : _members)
        if (member->Id == id) return member.get();
    return nullptr;
}

RoomMembersController::MemberPtr RoomMembersController::Find(int id) const {
    for (const MemberPtr& member : _members)
        if (member->Id == id) return member;
    return nullptr;
}

bool RoomMembersController::IsAllies(int firstId, int secondId) const {
    const RoomMember* first = Get(firstId);
    const RoomMember* second = Get(secondId);
    if (!first || !second) return false;
    // In a mission the player is nobody's ally, not even its own, while a bot compared with itself
    // counts as allied. In the team modes two members with Team::None compare equal and so are
    // allies.
    switch (_gameMode) {
        case GameMode::FFA: return false;
        case GameMode::MS: return first->IsBot && second->IsBot;
        default: return first->Team == second->Team;
    }
}

// The asking member may itself be dead; only the others must be alive. In a mission with the
// player and three living bots, the player gets the three bots and each bot gets just the player.
// The pointers stay owned by the roster.
std::vector<RoomMember*> RoomMembersController::GetEnemies(int roomMemberId) const {
    std::vector<RoomMember*> enemies;
    const RoomMember* asking = Get(roomMemberId);
    if (!asking) return enemies;
    for (const MemberPtr& member : _members) {
        if (!member->IsAlive || member.get() == asking) continue;
        const bool enemy = _gameMode == GameMode::FFA  ? true
                           : _gameMode == GameMode::MS ? member->IsBot != asking->IsBot
                                                       : member->Team != asking->Team;
        if (enemy) enemies.push_back(member.get());
    }
    return enemies;
}

void RoomMembersController::OnPlayerSpawned() {
    RoomMember* player = _gameManager ? _gameManager->PlayerRoomMember().get() : nullptr;
    GameObject* root = _gameManager ? _gameManager->LocalPlayer() : nullptr;
    // Others aim at the player's chest when its template marks it; the root stands at the feet.
    Transform* aim = root ? root->transform().Find("AimTarget") : nullptr;
    // The member becomes alive even when there is no root object; its handles are then set from
    // null.
    if (player) player->UpdateAfterSpawn(root, aim ? &aim->gameObject() : root);
}

// Only the flag changes, so the object handles of the last life stay until the next spawn replaces
// them.
void RoomMembersController::OnPlayerDied() {
    if (RoomMember* player = _gameManager ? _gameManager->PlayerRoomMember().get() : nullptr)
        player->IsAlive = false;
}

void RoomMembersController::OnMemberSpawned(int id, GameObject* root, GameObject* aimTarget) {
    if (RoomMember* member = Get(id)) member->UpdateAfterSpawn(root, aimTarget);
}

void RoomMembersController::OnMemberDied(int id) {
    if (RoomMember* member = Get(id)) member->IsAlive = false;
}

}  // namespace zr
