/*
 * Every frame, shows or hides the group by game mode and by whether the phone's controls are being
 * placed. At intervals of RefreshEvery it also fills an empty objective label and rewrites the
 * enemy count if that changed. The count's text comes from a static method that reads the running
 * match, so it needs no display.
 */
#include "game/hud/MissionObjectiveDisplay.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/gunplay/player/WindowMobileButtonSettings.h"
#include "game/localization/LocalizationController.h"
#include "game/match/IGameModeLogic.h"
#include "game/match/zr_GameManager.h"

namespace zr {

void MissionObjectiveDisplay::Deserialize(const FieldReader& in) {
    in.Ref("_objective", _objective);
    in.Ref("_enemiesLeft", _enemiesLeft);
    in.Ref("_group", _group);
}

std::string MissionObjectiveDisplay::EnemiesLeftText() {
    const zr_GameManager* manager = zr_GameManager::Instance();
    const IGameModeLogic* logic = manager ? manager->GameModeLogic() : nullptr;
    // No manager, no logic and a negative count all give an empty text; zero is a real count and
    // is still written.
    const int left = logic ? logic->EnemiesLeft() : -1;
    return left < 0 ? std::string()
                    : Format("{0}: {1}", LocalizationController::Get("ui.hud.enemiesleft"), left);
}

void MissionObjectiveDisplay::Start() {
    _placing = Engine::Current().FindObjectOfType<WindowMobileButtonSettings>();
}

void MissionObjectiveDisplay::Update() {
    const zr_GameManager* manager = zr_GameManager::Instance();
    const bool mission = manager && manager->GetGameMode() == GameMode::MS;
    // Stepping aside happens at once; the count follows at its own pace.
    const bool shown = mission && !(_placing && _placing->isShown());
    if (GameObject* group = _group.Get(); group && group->activeSelf() != shown) group->SetActive(shown);
    _sinceRefresh += Time::deltaTime();
    // Time adds up outside missions too, so a mission that begins after a full interval is filled
    // in on its first frame.
    if (!mission || _sinceRefresh < RefreshEvery) return;
    _sinceRefresh = 0;
    if (Label* objective = _objective.Get(); objective && objective->text().empty())
        objective->SetText(LocalizationController::Get("ui.hud.objective"));
    const std::string left = EnemiesLeftText();
    if (Label* label = _enemiesLeft.Get(); label && label->text() != left) label->SetText(left);
}

}  // namespace zr
