/*
 * Loads the weapon catalogue once and serves it as a shared instance. Deserialize reads the
 * records, OnValidate gives each the id and name of its position, and EnsureTiers fills gaps, in
 * that order. Instance loads on first use and then lets InitAllWeapons mark the weapons that come
 * from rewards. Lookups by id index straight into the list, which is why position and id must
 * agree.
 */
#include "game/weapons/WeaponData.h"

#include <cassert>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/weapons/GunInfoPresent.h"

namespace zr {
namespace {

constexpr int kWeaponRewardType = 2;  // ItemType::Weapon

struct CatalogueState {
    bool _isCaching = false;
    std::shared_ptr<WeaponData> _data;
};

CatalogueState& State() {
    static CatalogueState* state = [] {
        auto* s = new CatalogueState();
        // Resetting drops the catalogue, so the next Instance call loads it again.
        StaticState::Register([] { State() = CatalogueState{}; });
        return s;
    }();
    return *state;
}

// Wiring between modules, installed once at start of the process: it outlives the resets.
std::function<WeaponData::RewardLists()>& RewardListsSource() {
    static std::function<WeaponData::RewardLists()> source;
    return source;
}

std::string ExpectedName(int index) {
    return Format("Weapon_{0}", index);
}

// Keeps weapon grants only, since another reward type may use the same id number; the set folds
// repeated grants into one.
std::set<int> WeaponIds(const std::vector<WeaponData::RewardGrant>& grants) {
    std::set<int> ids;
    for (const auto& grant : grants)
        if (grant.type == kWeaponRewardType) ids.insert(grant.id);
    return ids;
}

// One catalogue entry: a GunInfoPresent path or an inline record. Null when it cannot be read.
std::optional<zr_GunInfo> ReadEntry(const nlohmann::json& entry, const FieldReader& fields,
                                    const std::string& where) {
    if (entry.is_string()) {
        std::string path = entry.get<std::string>();
        // Returns a copy of the record, so the id, name and reward marks set later do not reach
        // the loaded asset.
        if (auto present = Resources::Load<GunInfoPresent>(path)) return present->info;
        Log::Error("[WeaponData::Deserialize] " + fields.file() + ": " + where + " names '" + path +
                   "', which is not a weapon record; a default record keeps its place");
        return std::nullopt;
    }
    if (entry.is_object()) {
        zr_GunInfo record;
        record.Deserialize(FieldReader(entry, fields.file(), where));
        return record;
    }
    Log::Error("[WeaponData::Deserialize] " + fields.file() + ": " + where +
               " should be a resource path or a record; a default record keeps its place");
    return std::nullopt;
}

}  // namespace

// The source is consulted when InitAllWeapons() runs, which Instance does right after loading, so
// install it before the first Instance call.
void WeaponData::SetRewardListsSource(std::function<RewardLists()> source) {
    RewardListsSource() = std::move(source);
}

WeaponData& WeaponData::Instance() {
    CatalogueState& state = State();
    if (!state._data && !state._isCaching) {
        // Raised during the load so that a nested Instance call does not start a second one; it
        // runs into the assertion below instead.
        state._isCaching = true;
        auto loaded = Resources::Load<WeaponData>(ResourceName);
        if (!loaded) {
            Log::Error("[WeaponData::Instance] " + std::string(ResourceName) +
                       " load fail; one default weapon stands in");
            loaded = std::make_shared<WeaponData>();
            // This catalogue is built in code and never goes through Deserialize, so its one
            // record and that record's tier have to be added here.
            loaded->EnsureTiers();
        }
        // Stored, and the flag lowered, before the rewards are applied, so a reward source that
        // itself calls Instance gets this catalogue.
        state._data = loaded;
        state._isCaching = false;
        state._data->InitAllWeapons();
    }
    assert(state._data && "WeaponData::Instance called while the catalogue loads");
    return *state._data;
}

// Uses the given catalogue as it is, without adding tiers or reward marks. Passing null makes the
// next Instance call load the asset.
void WeaponData::SetInstance(std::shared_ptr<WeaponData> data) {
    State()._data = std::move(data);
    State()._isCaching = false;
}

// An id that IsValidId rejects yields record 0 rather than an error. The reference points into
// allWeapons, so do not keep it across a Deserialize, which clears the list.
zr_GunInfo& WeaponData::GetWeapon(int id) {
    static zr_GunInfo fallback;  // only for a catalogue built empty in code
    if (allWeapons.empty()) return fallback;
    return allWeapons[static_cast<std::size_t>(IsValidId(id) ? id : 0)];
}

const zr_GunInfo& WeaponData::GetWeapon(int id) const {
    return const_cast<WeaponData*>(this)->GetWeapon(id);
}

// Returns the position of the first match, or -1. Once OnValidate has run, position and id are the
// same, so 'Weapon_3' gives 3.
int WeaponData::GetWeaponID(std::string_view gunName) const {
    for (std::size_t i = 0; i < allWeapons.size(); ++i)
        if (allWeapons[i].Name == gunName) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> WeaponData::AllWeaponStringList() const {
    std::vector<std::string> names;
    names.reserve(allWeapons.size());
    for (const auto& record : allWeapons) names.push_back(record.Name);
    return names;
}

std::string WeaponData::GetGunPath(int id) {
    return Format("{0}{1}", DefaultWeaponPath, id);
}

// With no source installed the lists are empty and no record gets marked.
void WeaponData::InitAllWeapons() {
    const auto& source = RewardListsSource();
    InitAllWeapons(source ? source() : RewardLists{});
}

// Marks are only ever added: a flag already set in a record stays, and a second call with other
// lists adds to the first.
void WeaponData::InitAllWeapons(const RewardLists& lists) {
    std::set<int> daily = WeaponIds(lists.dailyRewards);
    std::set<int> battlePass = WeaponIds(lists.battlePassRewards);
    for (auto& record : allWeapons) {
        if (daily.count(record.id)) record.isFromDailyReward = true;
        if (battlePass.count(record.id)) record.isFromBattlePass = true;
    }
}

// Position wins over what the record says: at index 2, a record named 'Rifle' with id 5 becomes
// 'Weapon_2' with id 2, and the change is logged.
void WeaponData::OnValidate() {
    for (std::size_t i = 0; i < allWeapons.size(); ++i) {
        zr_GunInfo& record = allWeapons[i];
        int index = static_cast<int>(i);
        std::string name = ExpectedName(index);
        // A record that names neither id nor name simply takes its position.
        bool unnamed = record.Name.empty() && record.id == 0;
        if (!unnamed && (record.id != index || record.Name != name))
            Log::Warning(Format("[WeaponData::OnValidate] Record {0} ('{1}', id {2}) becomes '{3}', id {0}",
                                index, record.Name, record.id, name));
        record.id = index;
        record.Name = name;
    }
}

void WeaponData::EnsureTiers() {
    // Code everywhere reads upgrades[0]; a catalogue is never empty and no weapon lacks a tier.
    if (allWeapons.empty()) {
        allWeapons.emplace_back();
        // The caller's own OnValidate pass, if there was one, came before this record existed, so
        // it needs another to be named Weapon_0.
        OnValidate();
    }
    for (auto& record : allWeapons) {
        if (!record.upgrades.empty()) continue;
        Log::Error("[WeaponData::Deserialize] " + record.Name +
                   " has no upgrade tiers; a default tier stands in");
        record.upgrades.emplace_back();
    }
}

void WeaponData::Deserialize(const FieldReader& fields) {
    allWeapons.clear();
    const nlohmann::json& node = fields.node();
    auto list = node.is_object() ? node.find("allWeapons") : node.end();
    if (!node.is_object() || list == node.end()) {
        Log::Error("[WeaponData::Deserialize] " + fields.file() + " has no 'allWeapons' list");
    } else if (!list->is_array()) {
        fields.ReportWrongType("allWeapons", "an array of weapon records");
    } else {
        for (std::size_t i = 0; i < list->size(); ++i) {
            std::string where = Format("allWeapons[{0}]", i);
            // An unreadable entry still takes a slot. Skipping it would shift every later record
            // down by one and so change its id: entry 2 would become Weapon_1.
            allWeapons.push_back(ReadEntry((*list)[i], fields, where).value_or(zr_GunInfo{}));
        }
    }
    // Runs before EnsureTiers so that an error about missing tiers shows the record's final name.
    OnValidate();
    EnsureTiers();
}

}  // namespace zr
