// The notice that pops up when the player kills a bot: the victim's name, "killed" or "head
// shot", and the score it earned. It stays for the kill feed's display time, then plays its
// hiding and goes; notices of kills made meanwhile follow one after another. If the hiding never
// ends, the notice fades out by itself after 7 seconds.
#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/match/KillInfo.h"

namespace zr {

class Animator;
class CanvasGroup;
class FieldReader;
class Label;

class zr_LocalKillUI : public Component {
public:
    static constexpr float kFadeAfter = 7;  // seconds before a notice still up fades by itself

    Handle<Label> NameText, ValueText, ExtraText;
    Handle<Animator> CircleAnim;  // optional
    Handle<CanvasGroup> Alpha;
    Handle<Animator> Anim;
    Handle<GameObject> Notice;  // what is shown and hidden
    float displayTime = 4;      // seconds a notice stays before it hides

    // Shows the notice of `kill` now, or after the ones before it.
    void Show(const KillInfo& kill);
    bool isShowing() const { return _showing; }

    // Fields: "NameText", "ValueText", "ExtraText" (Labels), "CircleAnim", "Anim" (Animators),
    // "Alpha" (a CanvasGroup), "Notice" (the notice's object), "displayTime".
    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnDestroy() override { _localKill.Reset(); }

private:
    void Fill(const KillInfo& kill);
    Routine ShowNotice();
    Routine FadeOut();
    void Hide();

    std::deque<KillInfo> _waiting;
    bool _showing = false;
    RoutineHandle _fade;
    Subscription _localKill;
};

}  // namespace zr
