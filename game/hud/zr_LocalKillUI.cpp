/*
 * Queues the local player's kills and shows them one at a time. The kill event feeds the queue,
 * and a single routine drains it, filling the labels, playing the animations and hiding the notice
 * before it takes the next kill. A second routine, restarted for each notice, fades it if the
 * first is still waiting.
 */
#include "game/hud/zr_LocalKillUI.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldReader.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"

namespace zr {

void zr_LocalKillUI::Deserialize(const FieldReader& in) {
    in.Ref("NameText", NameText);
    in.Ref("ValueText", ValueText);
    in.Ref("ExtraText", ExtraText);
    in.Ref("CircleAnim", CircleAnim);
    in.Ref("Alpha", Alpha);
    in.Ref("Anim", Anim);
    in.Ref("Notice", Notice);
    in.Read("displayTime", displayTime);
}

void zr_LocalKillUI::Awake() {
    _localKill = zr_EventHandler::onLocalKill().Scoped([this](const KillInfo& kill) { Show(kill); });
}

void zr_LocalKillUI::Show(const KillInfo& kill) {
    _waiting.push_back(kill);
    // A running routine finds the new kill when it next tests the queue; a second one would
    // overwrite the labels in use.
    if (!_showing) StartRoutine(ShowNotice());
}

// With 100 for a kill and 25 for a head shot, the extra line reads +100, or a bold 100 above the
// head-shot text and +25.
void zr_LocalKillUI::Fill(const KillInfo& kill) {
    const zr_GameData::ScoreRewards& score = zr_GameData::Instance()->ScoreReward;
    const std::string headShot = LocalizationController::Get("ui.localkill.headshot");
    if (Label* name = NameText.Get()) name->SetText(kill.Killed);
    if (Label* value = ValueText.Get())
        value->SetText(kill.byHeadShot ? headShot : LocalizationController::Get("ui.localkill.killedinaction"));
    // The label opens the bold the head shot's line closes: the kill's score stands out.
    if (Label* extra = ExtraText.Get())
        extra->SetText(kill.byHeadShot ? "<b>" + Format("{0}</b>\n{1} +{2}", score.ScorePerKill, headShot,
                                                        score.ScorePerHeadShot)
                                       : Format("+{0}", score.ScorePerKill));
}

Routine zr_LocalKillUI::ShowNotice() {
    _showing = true;
    while (!_waiting.empty()) {
        Fill(_waiting.front());
        _waiting.pop_front();
        if (GameObject* notice = Notice.Get()) notice->SetActive(true);
        // An earlier fade may have left the group transparent.
        if (CanvasGroup* group = Alpha.Get()) group->SetAlpha(1);
        StopRoutine(_fade);
        _fade = StartRoutine(FadeOut());
        if (Animator* circle = CircleAnim.Get()) circle->Play("play");
        Animator* anim = Anim.Get();
        if (anim) {
            anim->SetBool("show", true);
            anim->Play("show");
        }
        co_await Seconds{displayTime};
        if (anim) {
            anim->SetBool("show", false);
            co_await Frame{};  // the animator takes up its hiding state
            // Read before that frame, the length would still be the showing state's.
            co_await Seconds{anim->GetCurrentStateInfo(0).length};
        }
        // Left running, the old countdown would cut into the next notice: one gone after 5 seconds
        // would start fading its successor 2 seconds in.
        StopRoutine(_fade);
        Hide();
    }
    _showing = false;
}

Routine zr_LocalKillUI::FadeOut() {
    co_await Seconds{kFadeAfter};
    CanvasGroup* group = Alpha.Get();
    while (group && group->alpha() > 0) {
        // Subtracting elapsed seconds takes alpha from 1 to 0 in about a second at any frame rate.
        group->SetAlpha(group->alpha() - Time::deltaTime());
        co_await Frame{};
    }
    Hide();
}

void zr_LocalKillUI::Hide() {
    if (GameObject* notice = Notice.Get()) notice->SetActive(false);
}

}  // namespace zr
