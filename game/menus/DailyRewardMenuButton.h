// The main menu's daily-reward button: it previews the day to claim (or the last one claimed),
// pulses while a reward waits, shows a tick when nothing does, and is gone once the whole cycle
// is claimed.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace zr {

class DailyRewardSlotUI;
class FieldReader;
class ScalePulse;

class DailyRewardMenuButton : public Component {
public:
    void Refresh();

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void HideOnceAllClaimed();

    Handle<DailyRewardSlotUI> _dailyRewardSlot;
    Handle<GameObject> _collectedIcon;
    Handle<ScalePulse> _scale;
    Subscription _collected;
};

}  // namespace zr
