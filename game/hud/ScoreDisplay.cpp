/*
 * Builds up to three lines from the room's properties, the game mode and the bots' statistics, and
 * writes them to the labels. Current does the reading and keeps nothing. Update calls it once per
 * RefreshEvery and stores the result, so that hiding or showing between refreshes can reuse the
 * last lines. The work is polled, with no events from the match.
 */
#include "game/hud/ScoreDisplay.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/bots/BotsManager.h"
#include "game/gunplay/player/WindowMobileButtonSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

// Text and active state are compared before they are set, so an unchanged label is left alone. The
// text goes in first, so a label that reappears already has its new line. A missing label is
// skipped.
void Show(const Handle<Label>& label, const std::string& text, bool shown) {
    Label* l = label.Get();
    if (!l) return;
    if (l->text() != text) l->SetText(text);
    if (l->gameObject().activeSelf() != shown) l->gameObject().SetActive(shown);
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
    // Without a manager or a room, and in missions, all three lines stay empty, which blanks the
    // labels.
    if (!manager || !room || manager->GetGameMode() == GameMode::MS) return lines;
    using LC = LocalizationController;
    if (manager->GetGameMode() == GameMode::FFA) {
        // Kills, which the goal counts, then the score in brackets.
        const RoomProperties& player = room->LocalPlayer().CustomProperties;
        const int kills = player.GetInt(OfflineRoomProperties::KillsKey);
        const int score = player.GetInt(OfflineRoomProperties::ScoreKey);
        lines.own = Format("{0} {1} ({2})", LC::Get("ui.hud.you"), kills, score);
        // Nobody leads before the first kill; ahead of every bot, the player does.
        const BotsManager* bots = manager->BotsManager();
        const BotStats* leader = bots ? bots->StatsController->GetKillsLeader() : nullptr;
        // A tie goes to the bot: with 3 kills each, its name is shown. With 4 for the player
        // against 3, the second branch names the player. With none on either side, the line stays
        // empty.
        if (leader && leader->Kills > 0 && leader->Kills >= kills)
            lines.other = Format("{0}: {1} {2} ({3})", LC::Get("ui.hud.leader"),
                                 leader->RoomMember ? leader->RoomMember->Name : std::string(), leader->Kills,
                                 leader->Score);
        else if (kills > 0)
            lines.other = Format("{0}: {1}", LC::Get("ui.hud.leader"), LC::Get("ui.hud.you"));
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

void ScoreDisplay::Start() {
    _placing = Engine::Current().FindObjectOfType<WindowMobileButtonSettings>();
}

void ScoreDisplay::Update() {
    // Stepping aside happens at once; the figures follow at their own pace.
    const bool shown = !(_placing && _placing->isShown());
    // The timer starts at RefreshEvery, so the first Update fills the labels. With frames of 0.1
    // s, the next refresh comes on the third, at 0.3 s, and the extra 0.05 s is dropped by the
    // reset to zero.
    _sinceRefresh += Time::deltaTime();
    const bool refresh = _sinceRefresh >= RefreshEvery;
    // Between refreshes, only a change of visibility gets past this point, and it uses the stored
    // lines.
    if (!refresh && shown == _shown) return;
    if (refresh) {
        _sinceRefresh = 0;
        _lines = Current();
    }
    _shown = shown;
    Show(_own, _lines.own, shown);
    Show(_other, _lines.other, shown);
    Show(_goal, _lines.goal, shown);
}

}  // namespace zr
