// What the menus need of the battle pass, the daily tasks and experience, which live elsewhere:
// whether their windows exist and how to open them, whether the previous season's offer is on,
// and where a match's experience goes. The progression code installs its own; until then the
// battle-pass and daily-task buttons stay hidden and experience is only logged.
#pragma once

#include <memory>

namespace zr {

class MenuProgression {
public:
    virtual ~MenuProgression() = default;

    virtual bool HasBattlePass() const { return false; }
    virtual void OpenBattlePass() {}
    virtual bool HasDailyTasks() const { return false; }
    virtual void OpenDailyTasks() {}
    virtual bool ShowPreviousSeasonOffer() const { return false; }
    // Experience earned by a finished match (Experience.Add).
    virtual void AddExperience(int amount);

    static MenuProgression& Current();
    // Null puts the defaults back.
    static void Install(std::unique_ptr<MenuProgression> progression);
};

}  // namespace zr
