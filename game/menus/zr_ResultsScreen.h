// The end-of-match results: the match's coins (paid through the reward path, and tripled for a
// rewarded advertisement), the experience it brought, the kill-to-death figure, the result, and
// the scoreboard of everyone who took part with the player's row marked and the player's place
// ("2nd of 10"). It owns BattleData.matchResult. Back (or 60 seconds) returns to the menu. Where
// the app keeps the match as a replay it installs "watch again", and the screen offers it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/routine/RoutineScheduler.h"
#include "game/match/RewardItem.h"
#include "game/menus/MatchOutcome.h"

namespace zr {

class Button;
class FieldReader;
class Image;
class Label;

class zr_ResultsScreen : public Component {
public:
    static constexpr std::string_view ResourcePath = "GUI/ResultsScreen";
    static constexpr std::string_view TouchControlsName = "TouchControls";
    static constexpr float ReturnDelay = 60.0f;  // seconds

    // Shows the results of `outcome` on the scene's screen (made from ResourcePath when the scene
    // has none). Null when it cannot be made.
    static zr_ResultsScreen* Open(const MatchOutcome& outcome);
    static zr_ResultsScreen* Instance();

    // Experience of a match: score, ScorePerTimePlayed per whole second played (halves to even)
    // and ScoreForWinMatch for a win.
    static int ExperienceFor(const MatchOutcome& outcome);
    // Kills per death with one decimal ("2.5"); without deaths, per one death.
    static std::string KillDeathFigure(int kills, int deaths);
    // What "watch again" does (the app plays the match just kept); empty hides the button.
    static void SetWatchAgain(std::function<void()> watch);
    // "2nd of 10" in the current language; "" without a place.
    static std::string PlaceText(int place, int count);

    void CollectResults(const MatchOutcome& outcome);
    void OnTripleClicked();
    // Back to the menu: the pending automatic return is cancelled, the room left, the menu loaded.
    void GoBack();

    const RewardItem& reward() const { return _reward; }
    int experience() const { return _experience; }
    bool isShown() const;

    void Deserialize(const FieldReader& in);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowPanel();
    void FillScoreboard(const std::vector<MatchScoreboard::Row>& rows);
    Routine ReturnLater();

    Handle<GameObject> _panel;
    Handle<Label> _resultTitle;
    Handle<Label> _rewardCount;
    Handle<Label> _tripleCount;
    Handle<Button> _tripleButton;
    Handle<Label> _experienceText;
    Handle<Label> _killDeathText;
    Handle<Image> _killDeathBar;
    Handle<Label> _timeText;
    Handle<Button> _continueButton;
    Handle<Button> _watchAgainButton;
    Handle<Label> _placeText;
    std::vector<Handle<GameObject>> _scoreRows;  // top first; each with Rank, Name, Kills, Deaths, Score
    RewardItem _reward;
    int _experience = 0;
    bool _leaving = false;
    bool _tripleRequested = false;
    RoutineHandle _autoReturn;
    std::vector<Subscription> _taps;
};

}  // namespace zr
