/*
 * Works out a finished match's coins and experience, saves them and then shows them. Open finds
 * the screen or instantiates it, and CollectResults pays the reward and fills in the texts. The
 * panel, hidden by Awake, comes up through ShowPanel once the interstitial calls back or fails to
 * start, and ShowPanel also starts the timed return. The triple offer builds on the _reward that
 * CollectResults stored, and the ways out meet in GoBack.
 */
#include "game/menus/zr_ResultsScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/StaticState.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/config/GameOptions.h"
#include "game/localization/LocalizationController.h"
#include "game/match/zr_GameData.h"
#include "game/profile/Currency.h"
#include "game/profile/Experience.h"
#include "game/profile/RewardManager.h"
#include "game/services/AdvertForCoinsTimer.h"
#include "game/services/AdvertisingViewer.h"
#include "game/storage/DataStorage.h"
#include "game/storage/MathExtensions.h"
#include "game/ui/UiHelpers.h"
#include "kit/room/OfflineRoom.h"

namespace zr {
namespace {

// The handle is allocated once and not deleted, so no destructor of it runs at program exit; the
// action registered with StaticState empties it instead.
Handle<zr_ResultsScreen>& Current() {
    static Handle<zr_ResultsScreen>* slot = [] {
        auto* s = new Handle<zr_ResultsScreen>();
        StaticState::Register([] { Current().Reset(); });
        return s;
    }();
    return *slot;
}

// Kept the same way as the slot above; its registered action assigns nullptr, which leaves an
// empty function that tests as false.
std::function<void()>& WatchAgain() {
    static std::function<void()>* watch = [] {
        auto* w = new std::function<void()>();
        StaticState::Register([] { WatchAgain() = nullptr; });
        return w;
    }();
    return *watch;
}

// Any value other than Win and Draw gets the title of a loss.
const char* TitleKey(BattleData::MatchResult result) {
    switch (result) {
        case BattleData::MatchResult::Win:
            return "ui.win.text";
        case BattleData::MatchResult::Draw:
            return "ui.draw.text";
        default:
            return "ui.lose.text";
    }
}

// The English ending of an ordinal: 1st, 2nd, 3rd, 4th, 11th, 21st.
std::string EnglishOrdinalEnding(int n) {
    // Here tens holds the last two digits, not the tens digit: 112 gives 12 and so "th", while 22
    // gives 22, passes the check and ends in "nd" by its ones.
    const int tens = n % 100, ones = n % 10;
    if (tens >= 11 && tens <= 13) return "th";
    return ones == 1 ? "st" : ones == 2 ? "nd" : ones == 3 ? "rd" : "th";
}

// The same colour as kPlayerText, with a lower fourth component.
constexpr glm::vec4 kPlayerRow{0.92f, 0.66f, 0.16f, 0.35f};
constexpr glm::vec4 kOtherRow{1, 1, 1, 0.05f};
constexpr glm::vec4 kPlayerText{0.92f, 0.66f, 0.16f, 1};
constexpr glm::vec4 kOtherText{1, 1, 1, 1};

// A row without this child, or with a child that has no Label, is left as it is, so a row may lack
// some of the cells.
void SetCell(GameObject& row, std::string_view cell, const std::string& text, const glm::vec4& colour) {
    const Transform* part = row.transform().Find(cell);
    Label* label = part ? part->gameObject().GetComponent<Label>() : nullptr;
    if (!label) return;
    label->SetText(text);
    label->SetColor(colour);
}

// A negative time counts as 0. 125 seconds split into 2 and 5 and read "02:05"; minutes are not
// carried into hours, so 3600 seconds read "60:00".
std::string PlayedTime(double seconds) {
    const int whole = std::max(MathExtensions::ToInt(seconds), 0);
    return Format("{0:00}:{1:00}", whole / 60, whole % 60);
}

}  // namespace

zr_ResultsScreen* zr_ResultsScreen::Instance() {
    return Current().Get();
}

zr_ResultsScreen* zr_ResultsScreen::Open(const MatchOutcome& outcome) {
    // The new screen enters the slot in its Awake, so the second Instance() finds it only if Awake
    // has run by the time Instantiate returns.
    if (!Instance()) Resources::Instantiate(ResourcePath);
    zr_ResultsScreen* screen = Instance();
    if (!screen) {
        Log::Error("[zr_ResultsScreen::Open] No results screen " + std::string(ResourcePath));
        return nullptr;
    }
    screen->CollectResults(outcome);
    return screen;
}

// The sum is made in 64 bits, so a long match cannot overflow an int before the final conversion.
// With a score of 500, 2 points per second, 90 seconds and 100 for a win, it is 500 + 180 + 100 =
// 780. zr_GameData must exist by now, as its instance is used unchecked.
int zr_ResultsScreen::ExperienceFor(const MatchOutcome& outcome) {
    const auto& scores = zr_GameData::Instance()->ScoreReward;
    const std::int64_t seconds = std::max(MathExtensions::RoundToInt(outcome.playedSeconds), 0);
    const std::int64_t points =
        static_cast<std::int64_t>(outcome.score) + scores.ScorePerTimePlayed * seconds +
        (outcome.result == BattleData::MatchResult::Win ? scores.ScoreForWinMatch : 0);
    return MathExtensions::ToInt(static_cast<double>(points));
}

// The cast keeps the fraction that integer division would drop: 7 kills and 2 deaths give "3.5".
// With 3 kills and no deaths the divisor is 1, giving "3.0".
std::string zr_ResultsScreen::KillDeathFigure(int kills, int deaths) {
    return Format("{0:F1}", static_cast<double>(kills) / std::max(deaths, 1));
}

std::string zr_ResultsScreen::PlaceText(int place, int count) {
    if (place < 1 || count < 1) return {};
    // The English text writes the ordinal's ending ({2}); the other languages write theirs.
    return LocalizationController::Get("ui.results.placeof", place, count, EnglishOrdinalEnding(place));
}

// The entries must come in order of place, since the rank is simply the index plus one. Entries
// beyond the screen's rows are not listed but still count in the place text: 10 entries on 8 rows
// still read "of 10".
void zr_ResultsScreen::FillScoreboard(const std::vector<MatchScoreboard::Row>& rows) {
    SetText(_placeText, PlaceText(MatchScoreboard::PlayerPlace(rows), static_cast<int>(rows.size())));
    for (std::size_t i = 0; i < _scoreRows.size(); ++i) {
        GameObject* row = _scoreRows[i].Get();
        if (!row) continue;
        // Set before the skip below, so a row left over from a longer scoreboard is hidden.
        row->SetActive(i < rows.size());
        if (i >= rows.size()) continue;
        const MatchScoreboard::Row& entry = rows[i];
        const glm::vec4 colour = entry.isPlayer ? kPlayerText : kOtherText;
        SetCell(*row, "Rank", std::to_string(i + 1), colour);
        SetCell(*row, "Name", entry.name, colour);
        SetCell(*row, "Kills", std::to_string(entry.kills), colour);
        SetCell(*row, "Deaths", std::to_string(entry.deaths), colour);
        SetCell(*row, "Score", std::to_string(entry.score), colour);
        if (Image* back = row->GetComponent<Image>()) back->SetColor(entry.isPlayer ? kPlayerRow : kOtherRow);
    }
}

void zr_ResultsScreen::Awake() {
    // A screen already in the slot keeps it; a second one does not take over.
    if (!Current()) Current() = this;
    SetShown(_panel, false);
    _taps.push_back(BindClick(_tripleButton, [this] { OnTripleClicked(); }));
    _taps.push_back(BindClick(_continueButton, [this] { GoBack(); }));
    // The callback is looked up at the tap, so one installed after Awake is used. Calling an empty
    // std::function would throw, hence the check.
    _taps.push_back(BindClick(_watchAgainButton, [] {
        if (WatchAgain()) WatchAgain()();
    }));
}

// The button's visibility is decided in CollectResults, so a change made here shows on the button
// only with the next results.
void zr_ResultsScreen::SetWatchAgain(std::function<void()> watch) {
    WatchAgain() = std::move(watch);
}

void zr_ResultsScreen::OnDestroy() {
    // A screen that never held the slot must not empty it for the one that does.
    if (Current().Get() == this) Current().Reset();
}

bool zr_ResultsScreen::isShown() const {
    return _panel && _panel->activeSelf();
}

void zr_ResultsScreen::CollectResults(const MatchOutcome& outcome) {
    const bool won = outcome.result == BattleData::MatchResult::Win;
    // A new match brings a new triple offer.
    _tripleRequested = false;
    _experience = ExperienceFor(outcome);
    // A draw is recorded, and rewarded below, as a loss; the title alone still tells it apart.
    BattleData::matchResult = won ? BattleData::MatchResult::Win : BattleData::MatchResult::Lose;
    AdvertForCoinsTimer::Instance().MatchFinished();
    _reward = RewardManager::GetRewardOnFinishBattle(BattleData::currentGameMode, BattleData::currentMissionNumber, won);
    // The match's coins, experience and count land in one save; a result that could not be
    // saved is not shown as given.
    const bool saved = DataStorage::Instance().SaveTogether([&] {
        RewardManager::Instance().AddRewardToUser(_reward);
        Experience::Add(_experience);
        GameOptions::BattleEnd();
    });
    // A count of zero also hides the triple button and skips addVirtualCoins further down, so
    // nothing more is paid on top of an unsaved reward.
    if (!saved) {
        _reward.count = 0;
        _experience = 0;
    }

    SetText(_resultTitle, LocalizationController::Get(TitleKey(outcome.result)));
    SetText(_rewardCount, std::to_string(_reward.count));
    // This is the total after the offer, not the extra: 40 coins show 120 here, and
    // OnTripleClicked adds the missing 80.
    SetText(_tripleCount, std::to_string(MathExtensions::ToInt(3.0 * _reward.count)));
    SetText(_experienceText, std::to_string(_experience) + " " + LocalizationController::Get("ui.xp"));
    SetText(_killDeathText, KillDeathFigure(outcome.kills, outcome.deaths));
    // The bar is centred on a ratio of 1: as many kills as deaths fill half of it, a ratio of 0.5
    // gives 0 and one of 1.5 gives 1. Without deaths the division is skipped and the fill stays as
    // it was.
    if (_killDeathBar && outcome.deaths >= 1)
        _killDeathBar->SetFillAmount(static_cast<float>(outcome.kills) / static_cast<float>(outcome.deaths) -
                                     0.5f);
    SetText(_timeText, PlayedTime(outcome.playedSeconds));
    FillScoreboard(outcome.scoreboard);
    SetShown(_tripleButton, _reward.count > 0);
    SetShown(_watchAgainButton, static_cast<bool>(WatchAgain()));
    if (_reward.count >= 1 && outcome.addVirtualCoins) outcome.addVirtualCoins(outcome.playerName, _reward.count);

    if (GameObject* touch = GameObject::Find(TouchControlsName)) touch->SetActive(false);
    try {
        // The callback holds a handle instead of a bare this, because the screen may be gone when
        // the advertisement ends.
        AdvertisingViewer::Instance().ShowInterstitial(
            [self = Handle<zr_ResultsScreen>(this)] {
                if (self) self->ShowPanel();
            },
            AdsCallPlace::AfterBattle);
    } catch (const std::exception& e) {
        // The panel must come up here too: its buttons, the Escape key and the timed return all
        // depend on it being shown, so otherwise the player would be stuck.
        Log::Error(Format("ShowSkippingAdsThread: {0}", e.what()));
        ShowPanel();
    }
}

// The earlier wait is stopped first, so showing the panel twice leaves one timer, counted from the
// last time.
void zr_ResultsScreen::ShowPanel() {
    SetShown(_panel, true);
    StopRoutine(_autoReturn);
    _autoReturn = StartRoutine(ReturnLater());
}

Routine zr_ResultsScreen::ReturnLater() {
    co_await Realtime{ReturnDelay};
    GoBack();
}

void zr_ResultsScreen::Update() {
    // Escape counts only with the panel up, so it cannot leave the screen before the results are
    // seen.
    if (isShown() && Input::GetKeyDown(KeyCode::Escape)) GoBack();
}

void zr_ResultsScreen::OnTripleClicked() {
    // One offer per match: taps while a video runs, or after it paid, pay nothing more.
    if (_tripleRequested) return;
    // Set before the video is requested, so a second tap returns at the check above; failures
    // clear it again.
    _tripleRequested = true;
    // The match's reward is already paid once, so tripling adds twice its count: 80 for 40. The
    // figure is captured by value, so a later change of _reward does not alter it.
    const int extra = MathExtensions::ToInt(2.0 * _reward.count);
    Handle<zr_ResultsScreen> self(this);
    // Serves as both of the last two callbacks of ShowRewarded; clearing the flag lets the player
    // try again.
    auto notWatched = [self] {
        AdvertisingViewer::Instance().NotifyAdWasCanceled();
        if (self) self->_tripleRequested = false;
    };
    try {
        AdvertisingViewer::Instance().ShowRewarded(
            [self, extra] {
                // The coins are added even if the screen is gone; the handle guards only the
                // screen's own state. A failed save reopens the offer, while a good one leaves the
                // flag set.
                if (!DataStorage::Instance().SaveTogether([extra] { Currency::AddCurrency(extra); })) {
                    if (self) self->_tripleRequested = false;
                    return;
                }
                if (self) SetShown(self->_tripleButton, false);
            },
            notWatched, notWatched);
    } catch (const std::exception& e) {
        _tripleRequested = false;
        Log::Error(Format("DontDestroyOnLoad::Start::Init {0}", e.what()));
    }
}

void zr_ResultsScreen::GoBack() {
    // The continue button, Escape and the timer all lead here, and the flag lets just the first
    // through, so the scene is loaded once.
    if (_leaving) return;
    _leaving = true;
    StopRoutine(_autoReturn);
    if (OfflineRoom::Current()) OfflineRoom::Leave();
    Engine::Current().scenes().LoadScene(zr_GameData::Instance()->StartScene);
}

// These references must be read before Awake, which hides the panel and binds the buttons through
// them.
void zr_ResultsScreen::Deserialize(const FieldReader& in) {
    in.Ref("_panel", _panel);
    in.Ref("_resultTitle", _resultTitle);
    in.Ref("_rewardCount", _rewardCount);
    in.Ref("_tripleCount", _tripleCount);
    in.Ref("_tripleButton", _tripleButton);
    in.Ref("_experienceText", _experienceText);
    in.Ref("_killDeathText", _killDeathText);
    in.Ref("_killDeathBar", _killDeathBar);
    in.Ref("_timeText", _timeText);
    in.Ref("_continueButton", _continueButton);
    in.Ref("_watchAgainButton", _watchAgainButton);
    in.Ref("_placeText", _placeText);
    in.RefArray("_scoreRows", _scoreRows);
}

}  // namespace zr
