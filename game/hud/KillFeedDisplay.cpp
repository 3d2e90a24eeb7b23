/*
 * Keeps the recent kills in a newest-first list and paints them on a fixed set of rows, message i
 * on row i. Awake finds each row's parts once and subscribes to the feed; Add puts a message in
 * front and refills the occupied rows. Update works out each row's strength from its message's
 * age, shows or hides the row by it, and drops expired messages from the old end of the list.
 */
#include "game/hud/KillFeedDisplay.h"

#include <algorithm>

#include "engine/assets/FieldReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/match/Team.h"
#include "game/match/zr_GameData.h"
#include "game/match/zr_GameManager.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

constexpr glm::vec4 kWhite{1, 1, 1, 1};
constexpr glm::vec4 kPlayerColour{0.92f, 0.66f, 0.16f, 1};  // the HUD's gold

template <class T>
Handle<T> PartOf(GameObject& row, std::string_view name) {
    // A row may lack a part: the empty handle returned then makes Fill or Update skip it.
    const Transform* part = row.transform().Find(name);
    return part ? Handle<T>(part->gameObject().GetComponent<T>()) : Handle<T>();
}

}  // namespace

void KillFeedDisplay::Deserialize(const FieldReader& in) {
    in.RefArray("_rows", _rowRoots);
    in.Read("displayTime", displayTime);
    in.Read("fadeTime", fadeTime);
}

void KillFeedDisplay::Awake() {
    _rows.clear();
    for (const Handle<GameObject>& handle : _rowRoots) {
        Row row;
        row.root = handle;
        if (GameObject* root = handle.Get()) {
            row.alpha = root->GetComponent<CanvasGroup>();
            row.killer = PartOf<Label>(*root, "Killer");
            row.victim = PartOf<Label>(*root, "Victim");
            row.weapon = PartOf<Image>(*root, "Weapon");
            row.headShot = PartOf<Image>(*root, "HeadShot");
            root->SetActive(false);
        }
        // Added even when its root is gone, so the row order stays that of the configured paths.
        _rows.push_back(row);
    }
    _messages = KillFeed::onMessage().Scoped([this](const KillFeedMessage& message) { Add(message); });
}

std::string KillFeedDisplay::IconFor(int gunId) {
    // A negative id, an id outside the catalogue and a weapon without a picture all fall through
    // to the skull.
    if (gunId >= 0)
        if (WeaponData::Instance().IsValidId(gunId) &&
            !WeaponData::Instance().GetWeapon(gunId).GunIcon.empty())
            return WeaponData::Instance().GetWeapon(gunId).GunIcon;
    return "Icons/Skull";
}

void KillFeedDisplay::Add(const KillFeedMessage& message) {
    // With four rows full, a fifth kill goes in front and the oldest drops off the end. The list
    // is thus never longer than _rows, which keeps the index below in range, even with no rows at
    // all.
    _shown.push_front(message);
    while (_shown.size() > _rows.size()) _shown.pop_back();
    // A new message moves the others down one row, so the texts of all of them are written again.
    for (std::size_t i = 0; i < _shown.size(); ++i) Fill(_rows[i], _shown[i]);
}

void KillFeedDisplay::Fill(const Row& row, const KillFeedMessage& message) const {
    zr_GameManager* manager = zr_GameManager::Instance();
    const ZOLTPlayer* player = manager ? manager->LocalZOLTPlayer() : nullptr;
    const bool byPlayer = player && message.Killer == player->Name;
    // The killer in its side's colour: the player's own kills in gold, the player's side's in
    // the first team's colour, the others' in the second's (every bot of a free-for-all).
    const zr_GameData& data = *zr_GameData::Instance();
    const Team playerTeam = manager ? manager->LocalPlayerTeam() : Team::None;
    const bool ally = playerTeam == Team::Team1 && message.Team == static_cast<int>(Team::Team1);
    if (Label* killer = row.killer.Get()) {
        killer->SetText(message.Killer);
        // Gold is tested first, so the player's own kill never takes a side's colour.
        killer->SetColor(byPlayer ? kPlayerColour : ally ? data.Team1Color : data.Team2Color);
    }
    if (Label* victim = row.victim.Get()) {
        victim->SetText(message.Victim);
        victim->SetColor(player && message.Victim == player->Name ? kPlayerColour : kWhite);
    }
    if (Image* weapon = row.weapon.Get()) weapon->SetSprite(IconFor(message.GunId));
    if (Image* head = row.headShot.Get()) head->gameObject().SetActive(message.HeadShot);
}

void KillFeedDisplay::Update() {
    // Ages are right only if messages are stamped with this same clock.
    const float now = Time::time();
    // Rows are drawn before expired messages are dropped below. Those have already reached
    // strength 0 here, so their removal is not visible.
    for (std::size_t i = 0; i < _rows.size(); ++i) {
        GameObject* root = _rows[i].root.Get();
        if (!root) continue;
        // A row without a message gets the age at which fading ends, which makes its strength 0.
        const float age = i < _shown.size() ? now - _shown[i].Time : displayTime + fadeTime;
        // With displayTime 4 and fadeTime 1, an age of 4.25 gives 0.75; below 4 the clamp holds it
        // at 1. A fadeTime of 0 takes the other branch, avoiding a division by zero, and cuts the
        // row off at displayTime.
        const float strength = fadeTime > 0
                                   ? std::clamp((displayTime + fadeTime - age) / fadeTime, 0.0f, 1.0f)
                                   : (age < displayTime ? 1.0f : 0.0f);
        if (root->activeSelf() != (strength > 0)) root->SetActive(strength > 0);
        if (CanvasGroup* group = _rows[i].alpha.Get()) group->SetAlpha(strength);
    }
    // Rows that faded for good leave the list, so the next kill starts at the top again.
    while (!_shown.empty() && now - _shown.back().Time >= displayTime + fadeTime) _shown.pop_back();
}

}  // namespace zr
