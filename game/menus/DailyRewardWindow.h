// The seven days of the daily reward with the claimable one ready to tap.
#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "game/ui/BaseWindow.h"

namespace zr {

class DailyRewardItemUI;
class FieldReader;

class DailyRewardWindow : public BaseWindow {
public:
    void OnShow(const std::any& windowData) override;
    const std::vector<Handle<DailyRewardItemUI>>& days() const { return _dailyRewards; }

    void Deserialize(const FieldReader& in);

protected:
    void OnCreate() override;

private:
    std::vector<Handle<DailyRewardItemUI>> _dailyRewards;
    std::vector<Subscription> _claims;
};

}  // namespace zr
