/*
 * Chooses which profile values travel with a recording, collects them, and builds the store a
 * replay runs on. One test of a key's name decides both what Capture takes from the store in force
 * and which reads the replay's store warns about, so a key added to that test is recorded and
 * accepted together. Capture's list goes into the replay file, and Store turns the list read back
 * into settings again.
 */
#include "apps/common/replay/ReplayProfile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/MemorySettingsStore.h"
#include "engine/prefs/Prefs.h"
#include "game/config/GameOptions.h"
#include "game/localization/LocalizationController.h"
#include "game/match/MissionManager.h"
#include "game/profile/InventorySystem.h"
#include "game/profile/InventoryVersionCompatibility.h"
#include "game/profile/PurchaseData.h"

namespace zr {
namespace {

// True when `key` is the prefix followed by digits alone: prefix plus "12" passes, prefix plus
// "12a" does not. The bare prefix passes too, as all_of holds for an empty rest.
bool DigitsAfter(std::string_view key, std::string_view prefix) {
    if (!key.starts_with(prefix)) return false;
    const std::string_view rest = key.substr(prefix.size());
    return std::all_of(rest.begin(), rest.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

// A replay's store: the recorded values, and a note of any other key the match asks for.
class ReplayStore : public MemorySettingsStore {
public:
    // Each override notes the key and then answers as the base does, so the warning never changes
    // what the match reads. HasKey counts as a read as well, since its answer can steer the match.
    int GetInt(std::string_view key, int defaultValue) const override {
        Note(key);
        return MemorySettingsStore::GetInt(key, defaultValue);
    }
    float GetFloat(std::string_view key, float defaultValue) const override {
        Note(key);
        return MemorySettingsStore::GetFloat(key, defaultValue);
    }
    std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        Note(key);
        return MemorySettingsStore::GetString(key, defaultValue);
    }
    bool HasKey(std::string_view key) const override {
        Note(key);
        return MemorySettingsStore::HasKey(key);
    }

private:
    void Note(std::string_view key) const {
        // The insert succeeds only the first time a key is seen, which keeps a value read in each
        // frame from filling the log. Kept keys return before that and are not stored.
        if (ReplayProfile::Kept(key) || !_noted.insert(std::string(key)).second) return;
        Log::Warning("[Replay] The match read the profile value \"" + std::string(key) +
                     "\", which replays do not keep: the replay may go another way");
    }
    // Mutable because the getters are const. The set holds its own strings, since a key's view may
    // not outlast the call.
    mutable std::set<std::string, std::less<>> _noted;
};

}  // namespace

bool ReplayProfile::Kept(std::string_view key) {
    // "AID" is the armour record of old saves, which loading the inventory converts.
    static constexpr std::array<std::string_view, 15> kKeys{InventorySystem::ItemKey,
                                                            InventorySystem::ArmorCountKey,
                                                            InventorySystem::MGLCountKey,
                                                            InventoryVersionCompatibility::Version125Key,
                                                            GameOptions::LanguageKey,
                                                            GameOptions::VolumeKey,
                                                            GameOptions::BackgroundVolumeKey,
                                                            GameOptions::SensitivityKey,
                                                            GameOptions::AimSensitivityKey,
                                                            GameOptions::AutoAimKey,
                                                            GameOptions::AutoShootKey,
                                                            GameOptions::BattleCountKey,
                                                            PurchaseData::AllMissionsKey,
                                                            PurchaseData::NoAdsKey,
                                                            "AID"};
    if (std::find(kKeys.begin(), kKeys.end(), key) != kKeys.end()) return true;
    // These keys come in numbered families, so they are matched by their form instead of being
    // listed one by one.
    return DigitsAfter(key, InventorySystem::ItemKey) || DigitsAfter(key, MissionManager::MISSION_NUMBER);
}

std::vector<MatchReplay::ProfileValue> ReplayProfile::Capture() {
    // The options as in force, whether stored or defaults: a default may come from the server's
    // configuration or the device's language, which the replay's machine need not share.
    std::map<std::string, MatchReplay::ProfileValue::Value, std::less<>> kept;
    // A map keeps the values ordered by key, so the same profile gives the same list whatever
    // order the store uses.
    kept[std::string(GameOptions::SensitivityKey)] = GameOptions::XSensitivity();
    kept[std::string(GameOptions::AimSensitivityKey)] = GameOptions::AimSensitivity();
    kept[std::string(GameOptions::VolumeKey)] = GameOptions::Volume();
    kept[std::string(GameOptions::BackgroundVolumeKey)] = GameOptions::BackgroundVolume();
    // Switches are kept as the ints 1 and 0, as a profile value holds an int, a float or a string.
    kept[std::string(GameOptions::AutoAimKey)] = GameOptions::IsAutoAim() ? 1 : 0;
    kept[std::string(GameOptions::AutoShootKey)] = GameOptions::IsAutoShoot() ? 1 : 0;
    kept[std::string(GameOptions::BattleCountKey)] = GameOptions::BattleCount();
    kept[std::string(GameOptions::LanguageKey)] = LocalizationController::Language().Value();
    // Only a memory store can list its values here; with another kind the result is just the eight
    // options above. emplace does not replace an existing key, so the options in force win over
    // their stored values.
    if (const auto* store = dynamic_cast<const MemorySettingsStore*>(&Prefs::Store()))
        for (const auto& [key, value] : store->values())
            if (Kept(key)) kept.emplace(key, value);
    std::vector<MatchReplay::ProfileValue> values;
    for (auto& [key, value] : kept) values.push_back({key, value});
    return values;
}

std::unique_ptr<SettingsStore> ReplayProfile::Store(const std::vector<MatchReplay::ProfileValue>& values) {
    auto store = std::make_unique<ReplayStore>();
    for (const MatchReplay::ProfileValue& p : values) {
        // A value holds one type at a time, so just one of the three tests sets it. Setting does
        // not pass through Note, so filling the store logs nothing.
        if (const int* i = std::get_if<int>(&p.value)) store->SetInt(p.key, *i);
        if (const float* f = std::get_if<float>(&p.value)) store->SetFloat(p.key, *f);
        if (const std::string* s = std::get_if<std::string>(&p.value)) store->SetString(p.key, *s);
    }
    return store;
}

}  // namespace zr
