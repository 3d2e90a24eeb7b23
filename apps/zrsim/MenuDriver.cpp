/*
 * Plays a menu script against a running engine: it finds things by their path on screen, works
 * them through the pointer service and prints the report after each step. Run passes the steps to
 * Do one by one and stops at the first that fails. Engine frames run only through Frame, and
 * Settle adds more until no scene load is pending, so the next step meets a loaded scene. Tap and
 * Settle call each other when the save notice has to be dismissed.
 */
#include "apps/zrsim/MenuDriver.h"

#include <cstdio>
#include <glm/common.hpp>

#include "apps/zrsim/AndroidAdsStandIn.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/FramePacer.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/InAppPurchasing.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiPointer.h"
#include "game/match/zr_EventHandler.h"
#include "game/menus/zr_ResultsScreen.h"
#include "game/profile/Currency.h"
#include "game/profile/InventorySystem.h"
#include "game/ui/WindowManager.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// A hit on a child counts, so a tap that lands on a button's label still belongs to the button. A
// null hit gives false.
bool IsWithin(const GameObject* hit, const GameObject& target) {
    for (const Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &target) return true;
    return false;
}

std::string PrimaryWeaponName() {
    auto primary = InventorySystem::Instance().GetItemInSlot(GunSlot::Primary);
    return WeaponData::Instance().GetWeapon(primary ? primary->id : 0).Name;
}

std::string GrenadeName() {
    const WeaponData& weapons = WeaponData::Instance();
    for (int id = 0; id < weapons.WeaponCount(); ++id)
        if (weapons.GetType(id) == GunType::Grenade) return weapons.GetWeapon(id).Name;
    return "Grenade";
}

}  // namespace

int MenuDriver::Run(const std::vector<MenuStep>& steps) {
    Settle();
    Print("start");
    bool addsUp = _report.AddsUp();
    for (const MenuStep& step : steps) {
        std::string error;
        const bool done = Do(step, error);
        Print(Format("line {0}: {1}", step.line, step.text));
        // Stays false once a check has failed, but the run goes on, so a step that fails later
        // decides the exit code instead.
        addsUp = addsUp && _report.AddsUp();
        if (!done) {
            std::fprintf(stderr, "zrsim: menu script line %d (%s): %s\n", step.line, step.text.c_str(), error.c_str());
            return StepFailed;
        }
    }
    if (!addsUp) {
        std::fprintf(stderr, "zrsim: the coins did not add up after every step\n");
        return CoinsDoNotAddUp;
    }
    return 0;
}

bool MenuDriver::Do(const MenuStep& step, std::string& error) {
    switch (step.kind) {
        case MenuStep::Kind::Tap: return Tap(step, error);
        case MenuStep::Kind::Wait:
            // Rounds up to whole frames: 0.05 s with a step of 0.02 runs at t = 0, 0.02 and 0.04,
            // so three frames.
            for (double t = 0; t < step.number; t += _step) Frame();
            return true;
        case MenuStep::Kind::Clock:
            Clock::Advance(TimeSpan::FromHours(step.number));
            Settle(2);
            return true;
        case MenuStep::Kind::Store:
            // Only sets the answer for purchases made by later steps; no frame runs here. Any word
            // other than approve or decline means cancel.
            InAppPurchasing::Instance().answer = step.target == "approve"   ? InAppPurchasing::Answer::Approve
                                                 : step.target == "decline" ? InAppPurchasing::Answer::Decline
                                                                            : InAppPurchasing::Answer::Cancel;
            return true;
        case MenuStep::Kind::Finish: return Finish(step, error);
        case MenuStep::Kind::Expect: return Expect(step, error);
    }
    return false;
}

// A path may be cut short from the left, but only at a slash: Panel/Ok finds Window/Panel/Ok and
// not Window/BigPanel/Ok. Inactive objects and those without a RectTransform are passed over.
// Exactly one match is required, as picking among several could press the wrong thing.
GameObject* MenuDriver::FindTarget(const std::string& path, std::string& error) const {
    std::vector<GameObject*> found;
    for (const auto& object : _engine.objects()) {
        if (!object->activeInHierarchy() || !object->GetComponent<RectTransform>()) continue;
        const std::string full = PathOf(*object);
        if (full == path || (full.size() > path.size() && full.ends_with("/" + path))) found.push_back(object.get());
    }
    if (found.size() == 1) return found.front();
    if (found.empty()) {
        error = "nothing on screen is called " + path;
    } else {
        error = "several things on screen are called " + path + ":";
        for (GameObject* object : found) error += Format(" {0};", PathOf(*object));
    }
    return nullptr;
}

// Also false when several things match the path.
bool MenuDriver::IsShown(const std::string& path) const {
    std::string error;
    return FindTarget(path, error) != nullptr;
}

void MenuDriver::SwipeIntoView(GameObject& target) {
    auto* list = target.GetComponentInParent<ScrollRect>();
    auto* view = list ? list->gameObject().GetComponent<RectTransform>() : nullptr;
    if (!view || &list->gameObject() == &target) return;
    for (int swipe = 0; swipe < 20; ++swipe) {
        const UiRect shown = view->screenRect();
        const UiRect wanted = target.GetComponent<RectTransform>()->screenRect();
        // The whole rectangle has to fit. A target larger than the view never passes, so the loop
        // then ends when a swipe no longer moves it, or after 20 tries.
        if (wanted.x() >= shown.x() && wanted.max().x <= shown.max().x && wanted.y() >= shown.y() &&
            wanted.max().y <= shown.max().y)
            return;
        // A swipe of at most half the view, from its middle towards where the target should go.
        const glm::vec2 from = shown.center();
        // The content is dragged along with the pointer, so the move points from the target's
        // middle to the view's. With a view 400 high and a target 700 off, the clamp leaves 200,
        // and later swipes cover the rest.
        const glm::vec2 gap = shown.center() - wanted.center();
        const glm::vec2 move = glm::clamp(gap, -shown.size * 0.5f, shown.size * 0.5f);
        auto& pointer = _engine.Service<UiPointer>();
        pointer.PointerDown(PointerEventData::kMouseId, from);
        Frame();
        for (int i = 1; i <= 4; ++i) {
            pointer.PointerMove(PointerEventData::kMouseId, from + move * (static_cast<float>(i) / 4.0f));
            Frame();
        }
        pointer.PointerUp(PointerEventData::kMouseId, from + move);
        Frame();
        if (target.GetComponent<RectTransform>()->screenRect() == wanted) return;  // the list is at its end
    }
}

bool MenuDriver::Tap(const MenuStep& step, std::string& error) {
    GameObject* target = FindTarget(step.target, error);
    if (!target) return false;
    SwipeIntoView(*target);
    // Read after the swipes, which may have moved the target. The step's x and y are fractions of
    // the rectangle: x = 0.25 on one that is 200 wide and starts at 100 gives 150.
    const UiRect rect = target->GetComponent<RectTransform>()->screenRect();
    const glm::vec2 point{rect.x() + rect.width() * step.x, rect.y() + rect.height() * step.y};
    auto& pointer = _engine.Service<UiPointer>();
    // Testing the point first turns a covered target into an error, where pressing at once would
    // have tapped whatever lies on top.
    GameObject* hit = pointer.Raycast(point);
    if (!IsWithin(hit, *target)) {
        error = "it is covered by " + (hit ? PathOf(*hit) : std::string("nothing that takes a tap"));
        return false;
    }
    pointer.PointerDown(PointerEventData::kMouseId, point);
    Frame();
    pointer.PointerUp(PointerEventData::kMouseId, point);
    Settle();
    return true;
}

bool MenuDriver::Finish(const MenuStep& step, std::string& error) {
    if (_engine.scenes().activeScene().name() == "MainMenu" || _engine.scenes().activeScene().name() == "First") {
        error = "no match is being played";
        return false;
    }
    MatchOutcome outcome;
    outcome.score = step.score;
    outcome.kills = step.kills;
    outcome.deaths = step.deaths;
    outcome.playedSeconds = step.seconds;
    outcome.result = step.target == "win"    ? BattleData::MatchResult::Win
                     : step.target == "draw" ? BattleData::MatchResult::Draw
                                             : BattleData::MatchResult::Lose;
    outcome.playerName = "Player";
    // The end of the match as the kit announces it: its kills, the round's end and who won.
    const std::string weapon = PrimaryWeaponName();
    // The first kills go to the grenade: with 5 kills and 2 grenades, Bot 1 and Bot 2 fall to it
    // and Bot 3 to Bot 5 to the primary weapon.
    for (int i = 0; i < step.kills; ++i)
        zr_EventHandler::CallLocalKill({outcome.playerName, Format("Bot {0}", i + 1),
                                        i < step.grenades ? GrenadeName() : weapon, false});
    zr_EventHandler::CallRoundEnd();
    // A draw is announced as not won, just like a loss; only the outcome given to the results
    // screen tells the two apart.
    zr_EventHandler::CallWinRound(outcome.result == BattleData::MatchResult::Win);
    if (!zr_ResultsScreen::Open(outcome)) {
        error = "the results screen could not be made";
        return false;
    }
    Settle();
    return true;
}

bool MenuDriver::Expect(const MenuStep& step, std::string& error) {
    std::string actual;
    if (step.target == "coins") {
        actual = std::to_string(Currency::Balance());
    } else if (step.target == "armour") {
        actual = std::to_string(InventorySystem::Instance().ArmorItemsCount());
    } else if (step.target == "owned") {
        InventorySystem::ItemPtr item;
        actual = InventorySystem::Instance().TryGetItem(std::atoi(step.value.c_str()), item) ? step.value : "not owned";
    } else {
        // Any other target asks for the type name of the top window, with "none" when no window is
        // open.
        WindowManager* manager = WindowManager::Instance();
        BaseWindow* top = manager ? manager->TopWindow() : nullptr;
        actual = top ? top->TypeName() : "none";
    }
    // The comparison is of text, so 0100 does not match a balance of 100.
    if (actual == step.value) return true;
    error = "expected " + step.target + " " + step.value + ", found " + actual;
    return false;
}

void MenuDriver::Frame() {
    _pacer.Tick();
    // Ads are answered after the tick, so what an answer changes is seen by the engine from the
    // next frame on.
    if (_ads) _ads->Answer();
}

void MenuDriver::Settle(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
    while (_engine.scenes().IsLoadPending()) Frame();
    static constexpr const char* kNoticeButton = "SaveFailedWindow/Content/Panel/Ok";
    // Tap settles again after its press, so a further notice is closed in turn. This ends once the
    // button is gone or cannot be tapped, and a failed tap does not fail the step.
    if (_dismissSaveNotice && IsShown(kNoticeButton)) {
        MenuStep ok;
        ok.target = kNoticeButton;
        std::string ignored;
        Tap(ok, ignored);
    }
}

void MenuDriver::Print(const std::string& title) const {
    std::printf("[%s]\n", title.c_str());
    for (const std::string& line : _report.Describe()) std::printf("  %s\n", line.c_str());
    // Flushed so that a step's figures are out before Run writes its failure to standard error.
    std::fflush(stdout);
}

}  // namespace zr
