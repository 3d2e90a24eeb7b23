/*
 * Builds the match ranking on request: Read gathers the player's row from the room's properties
 * and the bots' rows from their statistics, then sorts them. PlayerPlace turns the player's
 * position in that ordered list into a place. Nothing is kept between calls, so each Read is a
 * fresh snapshot.
 */
#include "game/bots/MatchScoreboard.h"

#include <algorithm>

#include "game/bots/BotsManager.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"

namespace zr {

std::vector<MatchScoreboard::Row> MatchScoreboard::Read() {
    std::vector<Row> rows;
    zr_GameManager* manager = zr_GameManager::Instance();
    if (!manager) return rows;
    // Without a current room the player gets no row, and PlayerPlace then returns 0.
    if (const OfflineRoom* room = OfflineRoom::Current()) {
        const RoomProperties& player = room->LocalPlayer().CustomProperties;
        const ZOLTPlayer* record = manager->LocalZOLTPlayer();
        rows.push_back({record ? record->Name : std::string(zr_GameManager::kLocalPlayerName),
                        zr_GameManager::PlayerTeamFor(manager->GetGameMode()),
                        player.GetInt(OfflineRoomProperties::KillsKey),
                        player.GetInt(OfflineRoomProperties::DeathsKey),
                        player.GetInt(OfflineRoomProperties::ScoreKey), true});
    }
    if (const BotsManager* bots = manager->BotsManager())
        for (const auto& [id, stats] : bots->StatsController->Stats())
            if (stats.RoomMember)
                rows.push_back({stats.RoomMember->Name, stats.RoomMember->Team, stats.Kills, stats.Deaths,
                                stats.Score, false});
    Sort(rows);
    return rows;
}

// Deaths are not compared. Rows with score/kills of 50/2, 40/9 and 50/3 end up as 50/3, 50/2,
// 40/9.
void MatchScoreboard::Sort(std::vector<Row>& rows) {
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.kills != b.kills) return a.kills > b.kills;
        // A tie does not win a free-for-all: the player stands behind the bots it ties with.
        return !a.isPlayer && b.isPlayer;
    });
}

// Expects sorted rows; a player at index 2 is in place 3.
int MatchScoreboard::PlayerPlace(const std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isPlayer) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace zr
