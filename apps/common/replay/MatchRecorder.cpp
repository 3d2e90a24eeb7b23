/*
 * Builds one recording at a time in _replay, which holds a value only while a match is being
 * recorded. Begin fills in the start when a map scene loads; wrapped drivers and the controls then
 * reach their slot through CurrentFrame, and the match's end stores the outcome before End hands
 * the result to the listener. Frame numbers count from _startFrame, the frame in which loading
 * began, so the frame after it has index 0.
 */
#include "apps/common/replay/MatchRecorder.h"

#include <algorithm>
#include <climits>

#include "apps/common/replay/MatchControls.h"
#include "apps/common/replay/ReplayProfile.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputSystem.h"
#include "game/config/ConfigWeb.h"
#include "game/config/DefineHelper.h"
#include "game/localization/LocalizationController.h"
#include "game/match/BattleData.h"
#include "game/match/OfflineRoomProperties.h"
#include "game/match/zr_EventHandler.h"
#include "game/match/zr_GameData.h"
#include "kit/killfeed/KillFeed.h"

namespace zr {
namespace {

// Other scenes also raise the loading event; for them Begin drops a running recording and starts
// none.
bool IsMapScene(const std::string& scene) {
    const auto& maps = zr_GameData::Instance()->AllScenes;
    return std::any_of(maps.begin(), maps.end(), [&](const auto& map) { return map.RealSceneName == scene; });
}

// The counterpart of ApplyConfig in MatchWorld.cpp: a value added here needs its line there too,
// or a replay would run with whatever value is current.
MatchReplay::Config ConfigInForce() {
    const zr_GameData& data = *zr_GameData::Instance();
    MatchReplay::Config c;
    c.matchSeconds = data.MatchDurationSecond;
    c.goal = OfflineRoomProperties::Goal();
    c.tweakCoefficient = data.tweakCoefficient;
    c.tweakZoneWidth = data.tweakZoneWidth;
    c.stickingCoefficient = data.stickingCoefficient;
    c.maxAimSpeed = data.maxAimSpeed;
    c.extraAimDistance = data.extraAimDistance;
    c.defaultSensitivity = data.DefaultSettings.DefaultSensitivity;
    c.defaultSensitivityAim = data.DefaultSettings.DefaultSensitivityAim;
    c.botDamage = ConfigWeb::Data().BotsSettings.DamageCoefficient;
    return c;
}

MatchReplay::Clock ClockOf(const TimeState& t) {
    return {.time = t.time,
            .unscaledTime = t.unscaledTime,
            .realtimeSinceStartup = t.realtimeSinceStartup,
            .fixedTime = t.fixedTime,
            .frameCount = t.frameCount,
            .timeScale = t.timeScale,
            .deltaTime = t.deltaTime,
            .unscaledDeltaTime = t.unscaledDeltaTime};
}

// What is down when the match begins: it stays down into the match without being pressed again.
std::vector<InputEvent> HeldInput(const InputSystem& input) {
    // MatchWorld::Start applies these in order, so the pointer is in place before any key goes
    // down.
    std::vector<InputEvent> held;
    held.push_back(InputEvent::Pointer(InputEvent::Kind::MouseMoveTo, 0, input.mousePosition()));
    for (int code = 1; code < kKeyCodeCount; ++code)
        if (input.GetKey(static_cast<KeyCode>(code)))
            held.push_back(InputEvent::Key(static_cast<KeyCode>(code), true));
    // A finger that is just lifting is left out, since replaying it as TouchBegan would put it
    // down again. One that is moving or resting is written as TouchBegan because the replaying
    // input has not seen it yet.
    for (const Touch& touch : input.touches())
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled)
            held.push_back(InputEvent::Pointer(InputEvent::Kind::TouchBegan, touch.fingerId, touch.position));
    return held;
}

}  // namespace

MatchRecorder::MatchRecorder(Engine& engine, Options options, std::shared_ptr<MatchControls> controls)
    : _engine(engine), _options(std::move(options)), _controls(std::move(controls)) {
    _loading = engine.scenes().sceneLoading.Scoped([this](const std::string& scene) { Begin(scene); });
    _ended = zr_EventHandler::OnMatchEnded().Scoped([this](const MatchEndData& end) {
        // A match can end with nothing being recorded, and End needs a value in _replay.
        if (!_replay) return;
        _replay->outcome = {.reason = end.reason,
                            .won = end.localPlayerWon,
                            .kills = end.kills,
                            .deaths = end.deaths,
                            .score = end.score,
                            .playedSeconds = end.playedSeconds};
        End();
    });
    // Uses the same index as CurrentFrame. Two kills in one frame add that index twice.
    _kills = KillFeed::onMessage().Scoped([this](const KillFeedMessage&) {
        if (_replay)
            _replay->killFrames.push_back(static_cast<int>(_engine.time().frameCount - _startFrame - 1));
    });
    // The listener is a single slot, so this replaces any listener set before.
    if (_controls) _controls->applied = [this](const MatchReplay::Controls& c) { RecordControls(c); };
}

MatchRecorder::~MatchRecorder() {
    // The controls are shared and may outlive this recorder, while the listener holds a plain
    // pointer to it.
    if (_controls) _controls->applied = nullptr;
}

// The returned driver reports to this recorder through a plain pointer, so the recorder has to
// live as long as the driver feeds input.
std::shared_ptr<InputDriver> MatchRecorder::Wrap(std::shared_ptr<InputDriver> source) {
    return std::make_shared<InputRecorder>(std::move(source), [this](const InputEvent& e) { Record(e); });
}

void MatchRecorder::Begin(const std::string& scene) {
    _replay.reset();  // a match left before its end is not kept
    if (!IsMapScene(scene)) return;
    MatchReplay r;
    r.buildId = _options.buildId;
    r.dataHash = _options.dataHash;
    r.mode = BattleData::currentGameMode;
    r.map = BattleData::currentMapIndex;
    // Outside MS the mission is stored as -1 and valiant as false, whatever BattleData still holds
    // from an earlier battle.
    r.mission = r.mode == GameMode::MS ? BattleData::currentMissionNumber : -1;
    r.valiant = r.mode == GameMode::MS && BattleData::isValiantMode;
    r.mobile = DefineHelper::IsMobilePlatform();
    r.seed = _options.seed;
    // The generator's state is saved besides the seed, because numbers already drawn have moved it
    // on from where the seed put it.
    r.random = Random::SaveState();
    r.number = _options.number;
    r.count = _options.count;
    r.label = _options.label;
    r.config = ConfigInForce();
    r.clock = ClockOf(_engine.time());
    r.language = LocalizationController::Language().Value();
    r.profile = ReplayProfile::Capture();
    // _lastControls starts out equal to the recorded start, so the first entry in a frame is a
    // real change from it.
    r.controls = _lastControls = _controls ? _controls->state : MatchReplay::Controls{};
    r.held = HeldInput(_engine.Service<InputSystem>());
    _startFrame = _engine.time().frameCount;
    // Forgetting the last match's axes makes the first value of each axis count as new, even when
    // it equals the last one recorded before.
    _axes.clear();
    _replay = std::move(r);
}

void MatchRecorder::End() {
    // Moved out and cleared before the listener runs, so recording() is already false inside it
    // and later input finds no recording to join.
    MatchReplay replay = std::move(*_replay);
    _replay.reset();
    // Quiet frames at the end have no slot yet, and this adds them: a match begun at frame 500 and
    // ended at frame 503 has three frames, indices 0 to 2.
    const auto frames =
        static_cast<std::size_t>(std::max<std::int64_t>(_engine.time().frameCount - _startFrame, 0));
    replay.frames.resize(frames);
    if (finished) finished(replay);
}

// Gives the slot of the engine's current frame, adding empty ones for frames in which nothing was
// reported. It is null without a recording, and also in the frame where loading began, whose input
// is covered by the held list. The pointer is good only until the frames next grow.
MatchReplay::Frame* MatchRecorder::CurrentFrame() {
    if (!_replay) return nullptr;
    const std::int64_t index = _engine.time().frameCount - _startFrame - 1;
    if (index < 0) return nullptr;
    if (_replay->frames.size() <= static_cast<std::size_t>(index))
        _replay->frames.resize(static_cast<std::size_t>(index) + 1);
    return &_replay->frames[static_cast<std::size_t>(index)];
}

void MatchRecorder::Record(const InputEvent& event) {
    MatchReplay::Frame* frame = CurrentFrame();
    if (!frame) return;
    if (event.kind == InputEvent::Kind::SetAxis || event.kind == InputEvent::Kind::ClearAxis) {
        // An axis held at the same value again changes nothing: kept once.
        auto it =
            std::find_if(_axes.begin(), _axes.end(), [&](const auto& a) { return a.first == event.axis; });
        // INT_MIN stands for a cleared axis, so clearing twice is also kept once: the values 5, 5,
        // clear, clear, 5 are recorded as 5, clear, 5.
        const int value = event.kind == InputEvent::Kind::SetAxis ? event.x : INT_MIN;
        if (it != _axes.end() && it->second == value) return;
        if (it == _axes.end())
            _axes.emplace_back(event.axis, value);
        else
            it->second = value;
    }
    frame->events.push_back(event);
}

void MatchRecorder::RecordControls(const MatchReplay::Controls& controls) {
    MatchReplay::Frame* frame = CurrentFrame();
    // MatchControls reports every frame, but only changes are stored; a frame without controls
    // means the previous ones still hold.
    if (!frame || controls == _lastControls) return;
    _lastControls = controls;
    frame->controls = controls;
}

}  // namespace zr
