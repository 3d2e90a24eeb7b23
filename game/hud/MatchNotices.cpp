/*
 * Decides anew each frame which of two notices is visible. The death and spawn events only set or
 * clear a time stamp; Update weighs it against the match's state, mode and respawn time and hands
 * the outcome to Show. A notice therefore disappears in the first frame its condition fails, with
 * no separate step to hide it.
 */
#include "game/hud/MatchNotices.h"

#include <cmath>

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/gunplay/player/WindowMobileButtonSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"

namespace zr {
namespace {

void Show(const Handle<Label>& label, bool shown, const std::string& text) {
    Label* l = label.Get();
    if (!l) return;
    // Called every frame, so text and visibility are written only on a change; a label being
    // hidden keeps its old text.
    if (shown && l->text() != text) l->SetText(text);
    if (l->gameObject().activeSelf() != shown) l->gameObject().SetActive(shown);
}

}  // namespace

std::string MatchNotices::RespawnText(float secondsLeft) {
    // Rounding up turns 2.1 seconds into 3 and keeps 1 on show until the time is over.
    const int whole = static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f)));
    return Format("{0} {1}", LocalizationController::Get("ui.localkill.respawnin"), whole);
}

void MatchNotices::Deserialize(const FieldReader& in) {
    in.Ref("_getReady", _getReady);
    in.Ref("_respawn", _respawn);
}

void MatchNotices::Awake() {
    _death = zr_EventHandler::onLocalPlayerDeath().Scoped([this] { _diedAt = Time::time(); });
    _spawn = zr_EventHandler::onLocalPlayerSpawn().Scoped([this] { _diedAt = -1; });
}

void MatchNotices::Start() {
    // May find nothing; Update then takes it that no controls are being placed.
    _placing = Engine::Current().FindObjectOfType<WindowMobileButtonSettings>();
}

void MatchNotices::OnDestroy() {
    _death.Reset();
    _spawn.Reset();
}

void MatchNotices::Update() {
    const zr_GameManager* manager = zr_GameManager::Instance();
    // Nothing to tell once the match is over, nor over the phone's control placing.
    const bool quiet = !manager || manager->GameFinish || (_placing && _placing->isShown());
    // Testing quiet first also guards the pointer, since quiet is true without a manager.
    const bool starting = !quiet && manager->GetMatchState() == MatchState::Starting;
    Show(_getReady, starting, starting ? LocalizationController::Get("ui.hud.getready") : std::string());
    // A mission ends at the player's death: nobody comes back there.
    const float left = zr_GameData::Instance()->PlayerRespawnTime - (Time::time() - _diedAt);
    // The stamp must be tested as well: at game time 2 with a respawn time of 5, the -1 of a
    // living player would give 2 seconds left.
    const bool waiting = !quiet && _diedAt >= 0 && manager->GetGameMode() != GameMode::MS && left > 0;
    Show(_respawn, waiting, waiting ? RespawnText(left) : std::string());
}

}  // namespace zr
