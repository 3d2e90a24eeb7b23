#include "game/hud/ScoreDisplay.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/bots/BotsManager.h"
#include "game/localization/LocalizationController.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

void Show(const Handle<Label>& label, const std::string& text) {
    if (Label* l = label.Get(); l && l->text() != text) l->SetText(text);
}

}  // namespace

void ScoreDisplay::Deserialize(const FieldReader& in) {
    in.Ref("_own", _own);
    in.Ref("_other", _other);
    in.Ref("_goal", _goal);
}

ScoreDisplay::Lines ScoreDisplay::Current() {
    Lines lines;
    zr_GameManager* manager = zr_GameManager::Instance();
    const OfflineRoom* room = OfflineRoom::Current();
    if (!manager || !room || manager->GetGameMode() == GameMode::MS) return lines;
    using LC = LocalizationController;
    if (manager->GetGameMode() == GameMode::FFA) {
        // Kills, which the goal counts, then the score in brackets.
        const RoomProperties& player = room->LocalPlayer().CustomProperties;
        lines.own =
            Format("{0} {1} ({2})", LC::Get("ui.hud.you"), player.GetInt(OfflineRoomProperties::KillsKey),
                   player.GetInt(OfflineRoomProperties::ScoreKey));
        const BotsManager* bots = manager->BotsManager();
        if (const BotStats* leader = bots ? bots->StatsController->GetKillsLeader() : nullptr)
            lines.other = Format("{0}: {1} {2} ({3})", LC::Get("ui.hud.leader"),
                                 leader->RoomMember ? leader->RoomMember->Name : std::string(), leader->Kills,
                                 leader->Score);
    } else {
        // Side against side on one line, the player's first.
        const zr_GameData& data = *zr_GameData::Instance();
        lines.own =
            Format("{0} {1} : {2} {3}", data.Team1Name,
                   room->CustomProperties.GetInt(OfflineRoomProperties::TeamOneScoreKey),
                   room->CustomProperties.GetInt(OfflineRoomProperties::TeamTwoScoreKey), data.Team2Name);
    }
    // The room's goal is the one the rules count to.
    lines.goal = Format("{0}: {1}", LC::Get("ui.hud.goal"),
                        room->CustomProperties.GetInt(OfflineRoomProperties::GoalKey));
    return lines;
}

void ScoreDisplay::Update() {
    _sinceRefresh += Time::deltaTime();
    if (_sinceRefresh < RefreshEvery) return;
    _sinceRefresh = 0;
    const Lines lines = Current();
    Show(_own, lines.own);
    Show(_other, lines.other);
    Show(_goal, lines.goal);
}

}  // namespace zr
