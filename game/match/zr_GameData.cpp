/*
 * Loads the game's settings once and shares that one instance with every caller of Instance. The
 * constructor fills the aim and sensitivity values from the remote tuning, and Deserialize then
 * reads the resource's fields over the built-in values without touching those. Loading happens
 * either at once, on the first Instance call, or a frame later through AsyncLoadData; whichever
 * comes first creates the object and the other finds it. The reward lists for the weapon catalogue
 * are drawn from the same instance.
 */
#include "game/match/zr_GameData.h"

#include "engine/assets/FieldReader.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/StaticState.h"
#include "game/weapons/WeaponData.h"

namespace zr {
namespace {

// The instance and its two flags sit together so that a reset clears them in one assignment.
// `cached` is set by AsyncLoadData and SetInstance but not by Instance, so it can be false while
// an instance exists.
struct InstanceState {
    std::shared_ptr<zr_GameData> instance;
    bool loading = false;
    bool cached = false;
};

InstanceState& State() {
    static InstanceState* state = [] {
        auto* s = new InstanceState();
        // The callback calls State() again, which is fine only because it runs after the static
        // pointer has been set, not during its initialisation.
        StaticState::Register([] { State() = InstanceState{}; });
        return s;
    }();
    return *state;
}

// Unlike the instance, the source is not registered for reset: once set, it also serves the
// instances made after the engine's state is dropped.
std::function<zr_GameData::RemoteTuning()>& TuningSource() {
    static std::function<zr_GameData::RemoteTuning()> source;
    return source;
}

std::shared_ptr<zr_GameData> LoadResource() {
    auto data = Resources::Load<zr_GameData>(zr_GameData::ResourceName);
    if (data) return data;
    // Every reader would fail on a missing instance; run on the built-in values instead.
    Log::Error("[zr_GameData::Instance] Resource " + std::string(zr_GameData::ResourceName) +
               " not found, using defaults");
    // The constructor still applies the remote tuning here, so just the resource's own fields stay
    // at their built-in values. This fallback is also why Instance does not return null after a
    // failed load.
    return std::make_shared<zr_GameData>();
}

void ReadScores(const FieldReader& fields, zr_GameData::ScoreRewards& out) {
    fields.Read("ScorePerKill", out.ScorePerKill);
    fields.Read("ScorePerHeadShot", out.ScorePerHeadShot);
    fields.Read("ScoreForWinMatch", out.ScoreForWinMatch);
    fields.Read("ScorePerTimePlayed", out.ScorePerTimePlayed);
}

void ReadCoins(const FieldReader& fields, zr_GameData::VirtualCoin& out) {
    fields.Read("InitialCoins", out.InitialCoins);
    fields.Read("CoinScoreValue", out.CoinScoreValue);
}

// The look sensitivities are not read: they come from the remote configuration.
void ReadDefaults(const FieldReader& fields, zr_GameData::GameDefaults& out) {
    fields.Read("DefaultQualityLevel", out.DefaultQualityLevel);
    fields.Read("DefaultAnisoTropic", out.DefaultAnisoTropic);
    fields.Read("DefaultVolume", out.DefaultVolume);
    fields.Read("DefaultWeaponFoV", out.DefaultWeaponFoV);
    fields.Read("DefaultShowFrameRate", out.DefaultShowFrameRate);
    fields.Read("DefaultMotionBlur", out.DefaultMotionBlur);
    fields.Read("frameRateOptions", out.frameRateOptions);
    fields.Read("defaultFrameRate", out.defaultFrameRate);
}

void ReadScene(const FieldReader& fields, zr_GameData::SceneInfo& out) {
    fields.Read("ShowName", out.ShowName);
    fields.Read("Scene", out.Scene);
    fields.Read("RealSceneName", out.RealSceneName);
    fields.Read("Preview", out.Preview);
}

void ReadProduct(const FieldReader& fields, zr_GameData::ProductItem& out) {
    fields.Read("productId", out.productId);
    fields.Read("count", out.count);
}

// Serves both the single CurrentTeamUser and, through ReadList, the entries of GameTeam.
void ReadMember(const FieldReader& fields, zr_GameData::TeamMember& out) {
    fields.Read("UserName", out.UserName);
    fields.Read("Role", out.Role);
}

// Replaces a whole list from an array field, with `readOne` filling each item.
template <class T, class ReadOne>
void ReadList(const FieldReader& fields, std::string_view name, std::vector<T>& out, ReadOne readOne) {
    // A missing field leaves the list as it was, while a field that is present but empty clears
    // it.
    if (!fields.Has(name)) return;
    out.clear();
    for (const FieldReader& element : fields.Array(name)) {
        // A fresh item for each element, so a value read for one cannot carry over into the next.
        T item;
        readOne(element, item);
        out.push_back(std::move(item));
    }
}

// For element types that read themselves: the same replacement as ReadList, with the item's own
// Deserialize as the reader.
template <class T>
void ReadRecords(const FieldReader& fields, std::string_view name, std::vector<T>& out) {
    ReadList(fields, name, out, [](const FieldReader& element, T& item) { item.Deserialize(element); });
}

// The catalogue marks the weapons that daily rewards grant. The battle pass's rewards are not
// in this game yet; they join the same source when it comes.
WeaponData::RewardLists RewardListsFromGameData() {
    WeaponData::RewardLists lists;
    // Instance loads the data if nothing has yet, so the lists can be asked for before
    // AsyncLoadData has run.
    for (const RewardItem& reward : zr_GameData::Instance()->dailyRewards)
        lists.dailyRewards.push_back({static_cast<int>(reward.type), reward.id});
    return lists;
}

// The variable exists for its initialiser, which installs the source when the program's statics
// are set up. It passes the function itself, so the game data is not loaded to build the argument.
[[maybe_unused]] const bool kRewardListsInstalled = [] {
    WeaponData::SetRewardListsSource(&RewardListsFromGameData);
    return true;
}();

}  // namespace

// Must be called before the instance is made: the source is asked in the constructor, and an
// object that already exists keeps the values it got.
void zr_GameData::SetRemoteTuningSource(std::function<RemoteTuning()> source) { TuningSource() = std::move(source); }

zr_GameData::zr_GameData() {
    // Without a source the defaults of RemoteTuning apply. The source must not call Instance:
    // while the first instance is being built the stored pointer is still empty, so the call would
    // start another load.
    RemoteTuning tuning = TuningSource() ? TuningSource()() : RemoteTuning{};
    tweakCoefficient = tuning.tweakCoefficient;
    tweakZoneWidth = tuning.tweakZoneWidth;
    stickingCoefficient = tuning.stickingCoefficient;
    maxAimSpeed = tuning.maxAimSpeed;
    extraAimDistance = tuning.extraAimDistance;
    DefaultSettings.DefaultSensitivity = tuning.defaultSensitivity;
    DefaultSettings.DefaultSensitivityAim = tuning.defaultSensitivityAim;
}

zr_GameData* zr_GameData::Instance() {
    // A read while the asynchronous load waits loads at once; the routine then finds it loaded.
    InstanceState& state = State();
    // The caller gets a plain pointer; the shared state keeps ownership, so it stays valid until
    // SetInstance replaces the object or the engine's state is reset, unless someone else holds a
    // share.
    if (!state.instance) state.instance = LoadResource();
    return state.instance.get();
}

Routine zr_GameData::AsyncLoadData() {
    // Already loaded, by an earlier Instance or SetInstance: only the flag is missing, and no
    // frame is spent waiting.
    if (State().instance) {
        State().cached = true;
        co_return;
    }
    // Raised before the wait, so IsLoading is true during that frame. It stays true until the
    // routine resumes, even if Instance loads the data meanwhile.
    State().loading = true;
    co_await Frame{};
    // Checked again after the wait, because an Instance or SetInstance call may have stored an
    // object; loading over it would leave callers with pointers to a destroyed one.
    if (!State().instance) State().instance = LoadResource();
    State().loading = false;
    State().cached = true;
}

bool zr_GameData::IsLoading() { return State().loading; }
bool zr_GameData::IsCached() { return State().cached; }

void zr_GameData::SetInstance(std::shared_ptr<zr_GameData> data) {
    State().instance = std::move(data);
    // Tests the stored pointer, since `data` has been moved from. Passing null drops the instance
    // and clears the flag, and the next Instance call loads the resource again.
    State().cached = State().instance != nullptr;
}

const zr_GameData::ProductItem* zr_GameData::GetProduct(std::string_view id) const {
    // The first match wins if an id occurs twice. The pointer leads into Products, so it is good
    // only until that list changes.
    for (const ProductItem& product : Products)
        if (product.productId == id) return &product;
    Log::Error("[zr_GameData::GetProduct] No product with id " + std::string(id));
    return nullptr;
}

// The four groups write separate fields, so none overrides what another has read.
void zr_GameData::Deserialize(const FieldReader& fields) {
    ReadSwitches(fields);
    ReadMatch(fields);
    ReadLists(fields);
    ReadEconomy(fields);
}

// A switch without a line here keeps its built-in value whatever the resource holds, so a new one
// needs both the member and its read.
void zr_GameData::ReadSwitches(const FieldReader& fields) {
    fields.Read("offlineMode", offlineMode);
    fields.Read("UseLobbyChat", UseLobbyChat);
    fields.Read("UseVoiceChat", UseVoiceChat);
    fields.Read("BulletTracer", BulletTracer);
    fields.Read("DropGunOnDeath", DropGunOnDeath);
    fields.Read("SelfGrenadeDamage", SelfGrenadeDamage);
    fields.Read("CanFireWhileRunning", CanFireWhileRunning);
    fields.Read("HealthRegeneration", HealthRegeneration);
    fields.Read("ShowTeamMateHealthBar", ShowTeamMateHealthBar);
    fields.Read("CanChangeTeam", CanChangeTeam);
    fields.Read("ShowBlood", ShowBlood);
    fields.Read("DetectAFK", DetectAFK);
    fields.Read("MasterCanKickPlayers", MasterCanKickPlayers);
    fields.Read("ArriveKitsCauseDamage", ArriveKitsCauseDamage);
    fields.Read("CalculateNetworkFootSteps", CalculateNetworkFootSteps);
    fields.Read("ShowNetworkStats", ShowNetworkStats);
    fields.Read("RememberPlayerName", RememberPlayerName);
    fields.Read("ShowWeaponLoadout", ShowWeaponLoadout);
    fields.Read("useCountDownOnStart", useCountDownOnStart);
    fields.Read("showCrosshair", showCrosshair);
    fields.Read("doSpawnHandMeshEffect", doSpawnHandMeshEffect);
    fields.Read("playerCameraWiggle", playerCameraWiggle);
    // The strings are the names as stored in the data. An enumerator can be renamed in code as
    // long as its string stays the same.
    fields.ReadEnum("AmmoType", AmmoType, {{"Clips", AmmunitionType::Clips}, {"Bullets", AmmunitionType::Bullets}});
    fields.ReadEnum("killFeedWeaponShowMode", killFeedWeaponShowMode,
                    {{"WeaponName", KillFeedWeaponShowMode::WeaponName},
                     {"WeaponIcon", KillFeedWeaponShowMode::WeaponIcon}});
    fields.ReadEnum("lobbyJoinMethod", lobbyJoinMethod,
                    {{"DirectToMap", LobbyJoinMethod::DirectToMap}, {"WaitingRoom", LobbyJoinMethod::WaitingRoom}});
    fields.ReadEnum("killCameraType", killCameraType,
                    {{"OrbitTarget", KillCameraType::OrbitTarget}, {"ObserveDeath", KillCameraType::ObserveDeath}});
}

void zr_GameData::ReadMatch(const FieldReader& fields) {
    // A nested block is read only if it is present; otherwise its values stay as they were.
    if (auto scores = fields.Object("ScoreReward")) ReadScores(*scores, ScoreReward);
    if (auto coins = fields.Object("VirtualCoins")) ReadCoins(*coins, VirtualCoins);
    fields.Read("GameVersion", GameVersion);
    fields.Read("SpawnProtectedTime", SpawnProtectedTime);
    fields.Read("CountDownTime", CountDownTime);
    fields.Read("PlayerRespawnTime", PlayerRespawnTime);
    fields.Read("MaxFriendsAdded", MaxFriendsAdded);
    fields.Read("AFKTimeLimit", AFKTimeLimit);
    fields.Read("MaxChangeTeamTimes", MaxChangeTeamTimes);
    fields.Read("StartScene", StartScene);
    fields.Read("OnDisconnectScene", OnDisconnectScene);
    fields.Read("highLightColor", highLightColor);
    fields.Read("MatchDurationSecond", MatchDurationSecond);
    // Reads into the existing object instead of a new one, which keeps the two sensitivities that
    // the constructor put there.
    if (auto defaults = fields.Object("DefaultSettings")) ReadDefaults(*defaults, DefaultSettings);
    fields.Read("Team1Name", Team1Name);
    fields.Read("Team1Color", Team1Color);
    fields.Read("Team2Name", Team2Name);
    fields.Read("Team2Color", Team2Color);
    fields.Read("Player1", Player1);
    fields.Read("Player2", Player2);
    fields.Read("BotAllyTemplate", BotAllyTemplate);
    fields.Read("BotEnemyTemplate", BotEnemyTemplate);
    if (auto user = fields.Object("CurrentTeamUser")) ReadMember(*user, CurrentTeamUser);
    fields.Read("isChating", isChating);
    fields.Read("ValiantModeBotTierIncrement", ValiantModeBotTierIncrement);
    fields.Read("BotTiersContainer", BotTiersContainer);
}

// Three ways of reading lists meet here: a reader function for the plain structs, Deserialize for
// the types that have it, and FieldReader itself for the two weapon lists.
void zr_GameData::ReadLists(const FieldReader& fields) {
    ReadList(fields, "AllScenes", AllScenes, ReadScene);
    fields.Read("AllWeapons", AllWeapons);
    ReadRecords(fields, "gameModes", gameModes);
    ReadList(fields, "GameTeam", GameTeam, ReadMember);
    ReadRecords(fields, "dailyRewards", dailyRewards);
    ReadList(fields, "Products", Products, ReadProduct);
    fields.Read("StartWeapons", StartWeapons);
    ReadRecords(fields, "MissionsData", MissionsData);
}

// Prices and amounts given outside a match's score. The coin values grouped under VirtualCoins are
// read in ReadMatch.
void zr_GameData::ReadEconomy(const FieldReader& fields) {
    fields.Read("LimitAdvertShowingInMainMenu", LimitAdvertShowingInMainMenu);
    fields.Read("CoinsAfterMultiplayerWin", CoinsAfterMultiplayerWin);
    fields.Read("CoinsAfterMultiplayerLose", CoinsAfterMultiplayerLose);
    fields.Read("CoinsForAdvert", CoinsForAdvert);
    fields.Read("CoinsForFreeOffer", CoinsForFreeOffer);
    fields.Read("CoinsForWeaponParts", CoinsForWeaponParts);
    fields.Read("WeaponPartsForAdvert", WeaponPartsForAdvert);
    fields.Read("ArmorItemsForAdvert", ArmorItemsForAdvert);
    fields.Read("MGLItemsForAdvert", MGLItemsForAdvert);
    fields.Read("CoinsForRateUs", CoinsForRateUs);
    fields.Read("BattlePassExpPrice", BattlePassExpPrice);
    fields.Read("BattlePassExpForBuy", BattlePassExpForBuy);
    fields.Read("StartCoinsValue", StartCoinsValue);
    fields.Read("StartMGLItemsCount", StartMGLItemsCount);
    fields.Read("StartArmorItemsCount", StartArmorItemsCount);
    fields.Read("ArmorPoints", ArmorPoints);
}

}  // namespace zr
