/*
 * Runs a live game or a recorded match in an engine and draws it. Prepare reads the files the
 * options name and Start builds the renderers, then the engine; after that each displayed frame is
 * Frame, then Counted, and Finish gives the exit code. Frame ticks the engine, and the hooks set
 * by HookDrawing draw during the last tick. Quits, switches and screenshots wait as flags and
 * lists for their place in the frame. A non-null _viewer marks a replay, where _input is null.
 */
#include "apps/zrgame/ClientSession.h"

#include <algorithm>
#include <cstdio>

#include "apps/common/replay/BuildId.h"
#include "apps/common/replay/DataHash.h"
#include "apps/common/replay/MatchControls.h"
#include "apps/common/replay/MatchRecorder.h"
#include "apps/common/replay/MatchWorld.h"
#include "apps/common/replay/ReplayDriver.h"
#include "apps/common/replay/ReplayFile.h"
#include "apps/common/replay/ReplayProfile.h"
#include "apps/common/replay/ReplayShelf.h"
#include "apps/zrgame/MapView.h"
#include "apps/zrgame/ReplayViewer.h"
#include "apps/zrgame/input/ClientInput.h"
#include "apps/zrgame/render/DrawStats.h"
#include "apps/zrgame/render/FontSet.h"
#include "apps/zrgame/render/SceneRenderer.h"
#include "apps/zrgame/render/Screenshot.h"
#include "apps/zrgame/render/TextureCache.h"
#include "apps/zrgame/render/UiRenderer.h"
#include "apps/zrgame/script/InputScript.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/MapNavigation.h"
#include "game/config/GameSettings.h"
#include "game/match/zr_GameData.h"
#include "game/menus/zr_ResultsScreen.h"
#include "game/ui/BaseWindow.h"

namespace zr {
namespace {

const glm::vec4 kMenuBackground{0.07f, 0.08f, 0.1f, 1.0f};

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// A window over the match (the results, a question) wants the pointer, not the gun.
bool MenuOverMatch(const Engine& engine) {
    if (const zr_ResultsScreen* results = zr_ResultsScreen::Instance(); results && results->isShown())
        return true;
    for (const BaseWindow* window : engine.FindObjectsOfType<BaseWindow>())
        if (window->isShown && window->isVisible()) return true;
    return false;
}

}  // namespace

ClientSession::ClientSession(ClientOptions options, Platform platform)
    : _options(std::move(options)), _platform(std::move(platform)) {}

ClientSession::~ClientSession() {
    // GL objects go while the context lives; the engine goes before them.
    if (_engine && _platform.engineStopping) _platform.engineStopping();
    _engine.reset();
    // The interface draws scene views through _scene, and both renderers were built on _textures,
    // so they go in this order, textures last.
    _ui.reset();
    _scene.reset();
    _textures.reset();
}

bool ClientSession::Prepare() {
    if (!_options.replay.empty()) {
        _startReplay = LoadReplay(_options.replay);
        if (!_startReplay) return false;
        // The window shows the recorded screen: the game's aiming and touch controls read its size.
        _options.width = _startReplay->controls.screen.x;
        _options.height = _startReplay->controls.screen.y;
    }
    if (!_options.script.empty()) {
        std::string error;
        auto script = InputScript::Load(_options.script, error);
        if (!script) {
            std::fprintf(stderr, "zrgame: %s\n", error.c_str());
            return false;
        }
        _script = std::make_unique<InputScript>(std::move(*script));
    }
    return true;
}

bool ClientSession::Start(glm::ivec2 drawableSize) {
    _size = drawableSize;
    _textures = std::make_unique<TextureCache>();
    _fonts = FontSet::LoadDefault();
    _scene = std::make_unique<SceneRenderer>(*_textures);
    _scene->recolour = [this](const MeshRenderer& renderer) { return _bots.ColourOf(renderer); };
    _scene->remesh = [this](const MeshRenderer& renderer) { return _bots.MeshOf(renderer); };
    _scene->drawnTurn = [this](const Transform& bone) { return _poser.DrawnTurn(bone); };
    _ui = std::make_unique<UiRenderer>(*_textures, *_fonts);
    _ui->drawView = [this](Camera& camera, const UiRect& pixels) {
        if (_engine) _scene->DrawView(*_engine, camera, pixels);
    };
    if (!rendererReady()) return false;
    return _startReplay ? StartReplay(std::exchange(_startReplay, nullptr), false) : StartGame();
}

bool ClientSession::rendererReady() const {
    return _scene && _ui && _scene->ready() && _ui->ready();
}

// Builds the engine, then what depends on it, and loads a scene last: the recorder, the drawing
// hooks and the sceneLoaded handler must be in place before "First" loads, or they would miss it.
bool ClientSession::StartGame() {
    _engine = std::make_unique<Engine>(EngineOptions{.fixedDeltaTime = 0.02f, .seed = _options.seed});
    GameSetup::Install(*_engine, _options.game);
    // The phone's path: the game shows its touch controls and reads them instead of mouse and keys.
    if (_options.mobile && !_options.mobileFromPlatform) GameSettings::Instance()->ForceMobilePlatform = true;
    if (_platform.engineStarted) _platform.engineStarted(*_engine);
    // The controls first: their render-phase step comes before the cameras draw, as in a replay.
    _controls = std::make_shared<MatchControls>(*_engine);
    _recorder = std::make_unique<MatchRecorder>(
        *_engine,
        MatchRecorder::Options{
            .buildId = BuildId(), .dataHash = DataHash::Of(_options.game.assetsDir), .seed = _options.seed},
        _controls);
    _recorder->finished = [this](const MatchReplay& replay) { KeepReplay(replay); };
    _input = std::make_shared<ClientInput>(_options.mobile);
    _input->pressFilter = [this](glm::vec2 at) { return ClientPress(at); };
    Input::AddDriver(_controls);
    Input::AddDriver(_recorder->Wrap(_input));
    HookDrawing();
    _engine->scenes().sceneLoaded.Subscribe([this](Scene& scene) {
        Log::Info("[zrgame] Scene \"" + scene.name() + "\" loaded");
        // After start-up, which loads the game data as on a phone, and before any match.
        if (scene.name() != "First") ShortenMatches();
        // A scene counts as a match when it holds a MapNavigation. The flag steers the pointer
        // capture and the playing and look states in UpdateCapture.
        _inMatch = _engine->FindObjectOfType<MapNavigation>() != nullptr;
    });
    // Only notes the file: the handler can run inside a tick, and the engine must not be destroyed
    // while it runs. SwitchIfAsked acts on the note after the frame; with no match kept yet,
    // nothing is noted.
    zr_ResultsScreen::SetWatchAgain([this] {
        if (!_lastReplay.empty()) _watchNext = _lastReplay;
    });
    if (!_options.map.empty()) return MapView::Open(*_engine, _options.map);
    if (!_engine->scenes().LoadSceneNow("First")) {
        std::fprintf(stderr, "zrgame: the start-up scene \"First\" could not be loaded from %s\n",
                     _options.game.assetsDir.c_str());
        return false;
    }
    return true;
}

std::shared_ptr<const MatchReplay> ClientSession::LoadReplay(const std::filesystem::path& file) {
    std::string error;
    auto replay = ReplayFile::Read(file, error);
    if (!replay) {
        std::fprintf(stderr, "zrgame: %s\n", error.c_str());
        _exitCode = 2;
        return nullptr;
    }
    // The match is played again from its recorded seed and input, so other code or other data
    // could turn it into a different match.
    const std::string mismatch =
        ReplayFile::Mismatch(*replay, BuildId(), DataHash::Of(_options.game.assetsDir));
    if (!mismatch.empty()) {
        std::fprintf(stderr, "zrgame: cannot replay %s: %s\n", file.c_str(), mismatch.c_str());
        _exitCode = 5;
        return nullptr;
    }
    return std::make_shared<const MatchReplay>(std::move(*replay));
}

// Unlike StartGame it subscribes to no scene load, so _inMatch is set by hand, and it makes no
// ClientInput: the ReplayDriver supplies the input. On failure the engine and viewer already made
// stay in place, and the caller gives up.
bool ClientSession::StartReplay(std::shared_ptr<const MatchReplay> replay, bool backToGame) {
    _backToGame = backToGame;
    // The recorded seed, not the one in the options, so that the random choices of the match can
    // come out as they did.
    _engine = std::make_unique<Engine>(EngineOptions{.fixedDeltaTime = 0.02f, .seed = replay->seed});
    // A profile in memory made from the recorded values: watching changes nothing of the player's.
    MatchWorld::Prepare(*_engine, _options.game.assetsDir, _options.game.dataDir,
                        ReplayProfile::Store(replay->profile));
    if (_platform.engineStarted) _platform.engineStarted(*_engine);
    _controls = std::make_shared<MatchControls>(*_engine);
    _replay = std::make_shared<ReplayDriver>(replay, _controls);
    Input::AddDriver(_replay);
    HookDrawing();
    _viewer = std::make_unique<ReplayViewer>(_replay);
    _inMatch = true;
    std::string error;
    if (!MatchWorld::Start(*_engine, *replay, error)) {
        std::fprintf(stderr, "zrgame: cannot replay the match: %s\n", error.c_str());
        _exitCode = 2;
        return false;
    }
    // Recorded frames count as 60 a second, so 7200 of them print as 120 s.
    std::printf("zrgame: replaying a match of %.0f s\n", static_cast<double>(replay->frames.size()) / 60.0);
    std::fflush(stdout);
    return true;
}

// Takes down what belongs to one engine; renderers, fonts, script and frame statistics stay for
// the next. The platform is told while the engine still exists, and the viewer, driver, recorder
// and input are let go before it.
void ClientSession::StopEngine() {
    Prefs::Save();
    if (_platform.engineStopping) _platform.engineStopping();
    _viewer.reset();
    _replay.reset();
    _recorder.reset();
    _input.reset();
    _engine.reset();
    _controls.reset();
    // The scene renderer outlives the engine, so the replay's free view would otherwise carry over
    // into the game that follows.
    _scene->freeView.reset();
    _pointer.Release();
    SetRelativeMouse(false);
    _inMatch = false;
}

void ClientSession::SwitchIfAsked() {
    if (_script && (!_watchNext.empty() || _leaveReplay)) _script->ClockChanged();
    if (!_watchNext.empty()) {
        // Emptying the request first means a file that fails to load is tried once, not again
        // after each frame. Loading comes before StopEngine, so the game in progress survives a
        // bad file.
        const std::shared_ptr<const MatchReplay> replay = LoadReplay(std::exchange(_watchNext, {}));
        if (!replay) {
            _exitCode = 0;  // the game goes on without it
            return;
        }
        StopEngine();
        if (!StartReplay(replay, true)) _quit = true;
    } else if (_leaveReplay) {
        _leaveReplay = false;
        // A replay named in the options has no game behind it, so leaving it quits. One opened
        // from the results screen starts the game afresh, since the engine it interrupted was not
        // kept.
        if (!_backToGame) {
            _quit = true;
            return;
        }
        StopEngine();
        if (!StartGame()) _quit = true;
    }
}

// Called by the recorder when a match is finished. The shelf's copy and the one the record option
// asks for are independent: a failure of the first is only reported, a failure of the second also
// sets the exit code.
void ClientSession::KeepReplay(const MatchReplay& replay) {
    std::string error;
    const std::filesystem::path kept = ReplayShelf(_options.game.dataDir / "replays").Keep(replay, error);
    if (kept.empty()) {
        std::fprintf(stderr, "zrgame: %s\n", error.c_str());
    } else {
        _lastReplay = kept;
        std::printf("zrgame: the match is kept as the replay %s\n", kept.c_str());
    }
    if (!_options.record.empty()) {
        // The count goes up before use and is never reset, so matches are numbered 1, 2, 3 through
        // the whole run, even with replays watched in between.
        const std::filesystem::path file = ReplayFile::Numbered(_options.record, ++_recorded);
        if (ReplayFile::Write(file, replay, error))
            std::printf("zrgame: the match is recorded in %s\n", file.c_str());
        else {
            std::fprintf(stderr, "zrgame: %s\n", error.c_str());
            _exitCode = kScreenshotNotWritten;
        }
    }
    std::fflush(stdout);
}

// No tick runs here, so neither does the render phase that otherwise calls the drawing: the
// cameras are walked by hand in their draw order. A live game comes here too when no step is due,
// as on a display faster than the game's steps.
void ClientSession::DrawStill() {
    _drawThisStep = true;
    BeginDraw();
    for (Camera* camera : _engine->Service<CameraSystem>().DrawOrder()) _scene->DrawCamera(*_engine, *camera);
    DrawInterface();
    _drawThisStep = false;
}

// Writes into the shared game data, so it can run only once that is loaded; without either option
// it returns before touching it. A goal of 5 replaces each mode's list of choices with the single
// entry 5.
void ClientSession::ShortenMatches() const {
    if (!_options.matchTime && !_options.goal) return;
    zr_GameData& data = *zr_GameData::Instance();
    if (_options.matchTime) data.MatchDurationSecond = *_options.matchTime;
    if (_options.goal)
        for (GameModesEnabled& mode : data.gameModes) mode.GameGoalsOptions = {*_options.goal};
}

// Subscribes once for each engine. The phases run in undrawn ticks too, so each handler first
// looks at _drawThisStep; steps caught up within one frame then cost no drawing.
void ClientSession::HookDrawing() {
    // The clear runs first in the render phase, before the cameras draw, so it subscribes
    // before the camera system exists.
    _engine->OnPhase(EnginePhase::Render).Subscribe([this] {
        if (_drawThisStep) BeginDraw();
    });
    _engine->Service<CameraSystem>().onDraw.Subscribe([this](Camera& camera) {
        if (_drawThisStep) _scene->DrawCamera(*_engine, camera);
    });
    _engine->OnPhase(EnginePhase::EndOfFrame).Subscribe([this] {
        if (!_drawThisStep) return;
        DrawInterface();
        // A screenshot lists the bots as drawn, before their bones go back to the game's pose.
        if (!_pendingShots.empty()) MarkBots();
        // The next step has to start from the game's own pose; leaving the drawn one on the bones
        // would let the picture affect the match.
        _poser.Restore();
    });
}

void ClientSession::BeginDraw() {
    _drawStart = Clock::now();
    // Set in PrepareFrame too, but a step may have loaded a scene with new cameras since.
    for (Camera* camera : Camera::allCameras()) camera->SetPixelSize(_size.x, _size.y);
    _scene->BeginFrame(_size);
    _poser.Update(*_engine);
    _bots.Update(*_engine);
}

void ClientSession::DrawInterface() {
    _scene->FinishFrame(kMenuBackground);
    // A replay's viewer points at nothing of the match.
    PointerLook pointer{glm::vec2(-1.0f), false};
    if (_input) pointer = {_input->mousePosition(), _input->mouseHeld(0)};
    // A captured pointer has no place on the screen; (-1, -1) lies outside it, so no control is
    // under a stale position.
    if (_pointer.held()) pointer.position = glm::vec2(-1.0f);
    _ui->SetRecording(!_pendingShots.empty());
    _ui->Draw(*_engine, _size, pointer, _scene->drewScene());
    if (_options.frameStats) glFinish();  // so the time counts the drawing itself, not only its queueing
    _drawMs = MillisecondsSince(_drawStart);
    _textures->Collect();
}

// Filters presses on their way to the game; true means the client has used this one up. An open
// dropdown comes first, so a press that picks an option or closes the list does not also capture
// the pointer.
bool ClientSession::ClientPress(glm::vec2 at) {
    if (Dropdown* open = _ui->openDropdown()) {
        for (int i = 0; i < static_cast<int>(open->options().size()); ++i) {
            if (!UiRenderer::OptionRect(*open, i, _size).Contains(at)) continue;
            open->SetValue(i);
            open->Hide();
            return true;
        }
        // A press on the dropdown itself closes it through its own click.
        const RectTransform* own = open->rectTransform();
        if (own && own->ContainsScreenPoint(at)) return false;
        open->Hide();
        return true;
    }
    if (_pointer.TakeOnPress(PointerSituation())) {
        SetRelativeMouse(true);
        return true;
    }
    return false;
}

PointerCapture::Situation ClientSession::PointerSituation() const {
    return {.inMatch = _inMatch,
            .menuOver = _inMatch && MenuOverMatch(*_engine),
            .focused = _focused,
            .mobile = _options.mobile};
}

void ClientSession::SetRelativeMouse(bool on) {
    // The platform is asked before the flag is tested: with the operands swapped, switching off
    // would never reach it. A refusal leaves _relativeMouse false, and so does switching off,
    // whatever the platform answers.
    _relativeMouse = _platform.relativeMouse(on) && on;
}

void ClientSession::ReleasePointer() {
    if (!_pointer.held() && !_relativeMouse) return;
    _pointer.Release();
    SetRelativeMouse(false);
}

void ClientSession::DragView(glm::vec2 pixels) {
    if (_viewer) _viewer->Drag(pixels);
}

void ClientSession::SetFocused(bool focused) {
    _focused = focused;
    // A key let go while another window has the focus may never be reported here, so everything
    // held is released now instead of sticking.
    if (!_focused && _input) _input->ReleaseAll();
    Application::NotifyFocus(_focused);
}

void ClientSession::UpdateCapture() {
    const PointerCapture::Situation now = PointerSituation();
    if (_pointer.Update(now)) SetRelativeMouse(false);
    // The kit's cursor lock gates the gun; the look turns only while the mouse is the game's.
    // Both go to the game at each step's input, where a replay sets them too.
    _controls->state.playing = !_inMatch || _pointer.Playing(now);
    _controls->state.look = !_inMatch || _options.mobile || _pointer.held();
}

void ClientSession::Key(KeyCode key, bool down, bool repeat) {
    if (key == KeyCode::F3 || key == KeyCode::F12) {
        if (down && !repeat && key == KeyCode::F3) _overlay = !_overlay;
        if (down && !repeat && key == KeyCode::F12) {
            const std::filesystem::path folder = _options.game.dataDir / "screenshots";
            std::error_code ignored;  // a folder that cannot be made fails the screenshot itself
            std::filesystem::create_directories(folder, ignored);
            // Only queued: the picture is taken at the end of the next Frame. _frames rises in
            // Counted, so a press after 600 counted frames gives zrgame-600.png.
            _pendingShots.push_back(folder / ("zrgame-" + std::to_string(_frames) + ".png"));
        }
        return;
    }
    if (_viewer) {
        if (key == KeyCode::Escape && down) _leaveReplay = true;
        if (key != KeyCode::Escape) _viewer->Key(key, down);
        return;
    }
    // Escape is the game's back key and also hands the pointer back.
    if (key == KeyCode::Escape && down && _pointer.held()) ReleasePointer();
    _input->Key(key, down);
}

// Must run before the ticks: the game reads the screen size during them, and a screenshot queued
// here is in time for the drawn step, which looks at _pendingShots.
void ClientSession::PrepareFrame(glm::ivec2 drawableSize) {
    // A replay keeps the recorded screen size, which the game read.
    _size = _viewer ? _controls->state.screen : drawableSize;
    if (!_viewer) _controls->state.screen = _size;
    Canvas::SetScreenSize(glm::vec2(_size));
    for (Camera* camera : Camera::allCameras()) camera->SetPixelSize(_size.x, _size.y);
    for (FreeCamera* free : _engine->FindObjectsOfType<FreeCamera>()) free->look = _pointer.held();
    if (_script) {
        // While a replay plays, the script's waits and pictures go on and its input goes nowhere.
        static ClientInput nowhere(false);
        InputScript::Requests requests = _script->Advance(*_engine, _input ? *_input : nowhere);
        _pendingShots.insert(_pendingShots.end(), requests.screenshots.begin(), requests.screenshots.end());
        if (requests.quit) _quit = true;
        if (requests.measure) _stats = {};
        if (!requests.failure.empty()) {
            std::fprintf(stderr, "zrgame: script %s: %s\n", _options.script.c_str(),
                         requests.failure.c_str());
            _exitCode = kScriptFailed;
            _quit = true;
        }
    }
    // Looks one step ahead, so the shot falls in the frame that reaches the time asked for. With a
    // step of 0.02 and a shot at 1 s, a frame that begins at 0.99 s queues it, as 1.01 is past the
    // mark.
    if (!_options.screenshot.empty() && !_optionShotTaken &&
        _engine->time().realtimeSinceStartup + _options.step >= _options.screenshotAt) {
        _pendingShots.push_back(_options.screenshot);
        _optionShotTaken = true;
    }
}

void ClientSession::MarkBots() {
    const Camera* camera = Camera::main();
    _shotBots = camera ? BotLook::Bots(*_engine, *camera) : std::vector<MarkedObject>{};
}

void ClientSession::TakeScreenshots() {
    if (_pendingShots.empty()) return;
    // Both lists are taken out before writing, so each request is tried once; a file that fails
    // sets the exit code and the others still follow.
    const std::vector<MarkedObject> bots = std::exchange(_shotBots, {});
    for (const auto& file : std::exchange(_pendingShots, {})) {
        std::string error;
        if (Screenshot::Write(file, _size, _ui->drawn(), bots, _pointer.held() || _relativeMouse, error))
            std::printf("zrgame: screenshot %s at %.2f s\n", file.c_str(),
                        _engine->time().realtimeSinceStartup);
        else {
            std::fprintf(stderr, "zrgame: %s\n", error.c_str());
            _exitCode = kScreenshotNotWritten;
        }
    }
    std::fflush(stdout);
}

void ClientSession::DrawOverlays() {
    _lastDraws = DrawStats::EndFrame();
    _peakTextureBytes = std::max(_peakTextureBytes, _textures->bytes());
    std::string overlay;
    if (_viewer) overlay = _viewer->Status(static_cast<double>(_replay->nextFrame()) / 60.0);
    if (_overlay) {
        const FrameStats::Summary s = _stats.Summarise(120);
        char text[200];
        std::snprintf(text, sizeof text,
                      "frame %.1f ms (p99 %.1f)  drawing %.1f ms  draw calls %d, triangles %lld, textures "
                      "%.1f MB  F3 hides",
                      s.medianMs, s.p99Ms, s.drawMedianMs, _lastDraws.drawCalls,
                      static_cast<long long>(_lastDraws.triangles),
                      static_cast<double>(_textures->bytes()) / (1 << 20));
        overlay += (overlay.empty() ? "" : "   ") + std::string(text);
    }
    if (!overlay.empty()) {
        _ui->DrawOverlay(overlay, _size);
        DrawStats::frame() = {};  // the overlay is not the game's: it counts in no frame
    }
}

bool ClientSession::ShouldQuit() const {
    if (_quit || Application::isQuitRequested()) return true;
    if (_options.quitAt && _engine->time().realtimeSinceStartup >= *_options.quitAt) return true;
    // A replay played to its end stops its clock: a later --quit-at is then as good as reached.
    if (_options.quitAt && _viewer && _replay->done()) return true;
    return _options.frames && _frames >= *_options.frames;
}

void ClientSession::Frame(glm::ivec2 drawableSize, int due) {
    if (!_viewer) UpdateCapture();
    // A quit asked for now still draws this frame, so a screenshot asked with it is taken.
    PrepareFrame(drawableSize);
    int steps = due;
    if (_viewer) {
        steps = _viewer->Steps(steps);
        // Moves by one step's time per displayed frame, whatever the number of steps, so the free
        // camera still moves while the replay stands still.
        _viewer->MoveCamera(static_cast<float>(_options.step), Camera::main());
        _scene->freeView = _viewer->View();
    }
    for (int i = 0; i < steps; ++i) {
        // With three steps to run, the first two only advance the game and the third is drawn.
        _drawThisStep = i == steps - 1;
        _engine->Tick(_options.step);
    }
    if (steps == 0) DrawStill();
    _drawThisStep = false;
    DrawOverlays();
    TakeScreenshots();
}

void ClientSession::Counted(double frameMs) {
    _stats.Add(frameMs, _drawMs);
    ++_frames;
    // The frame is over and no tick is running, so the engine can be replaced here.
    SwitchIfAsked();
}

int ClientSession::Finish() {
    Application::NotifyQuitting();
    if (!Prefs::Save()) {
        std::fprintf(stderr, "zrgame: the profile could not be saved\n");
        // An earlier failure keeps its code: a screenshot that failed with 6 is not hidden by an
        // unsaved profile's 8. The game's own exit code counts only when nothing failed.
        if (_exitCode == 0) _exitCode = kNotSaved;
    }
    if (_options.frameStats) {
        std::printf("zrgame: %s\n", _stats.Describe().c_str());
        std::printf("zrgame: draw calls %d, triangles %lld, textures %.1f MB\n", DrawStats::peak().drawCalls,
                    static_cast<long long>(DrawStats::peak().triangles),
                    static_cast<double>(_peakTextureBytes) / (1 << 20));
    }
    // ferror also catches writes that failed earlier, which a successful last flush would not
    // show.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "zrgame: cannot write the standard output\n");
        if (_exitCode == 0) _exitCode = kNotSaved;
    }
    if (_exitCode != 0) return _exitCode;
    return Application::isQuitRequested() ? Application::exitCode() : 0;
}

}  // namespace zr
