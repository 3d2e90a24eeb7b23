// The game-wide settings asset (resource "GameData"): kit switches, scores, economy values,
// start inventory, maps, modes, templates and mission data. One instance per process, read by
// every subsystem and never written by code. A field the file leaves out keeps its default.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/routine/Routine.h"
#include "game/weapons/AmmunitionType.h"
#include "game/match/GameModesEnabled.h"
#include "game/match/MissionData.h"
#include "game/match/RewardItem.h"

namespace zr {

class FieldReader;

class zr_GameData {
public:
    static constexpr std::string_view ResourceName = "GameData";

    enum class KillFeedWeaponShowMode { WeaponName = 0, WeaponIcon = 1 };
    enum class LobbyJoinMethod { DirectToMap = 1, WaitingRoom = 2 };
    enum class KillCameraType { OrbitTarget = 0, ObserveDeath = 1 };

    struct ScoreRewards {
        int ScorePerKill = 50;
        int ScorePerHeadShot = 25;
        int ScoreForWinMatch = 100;
        int ScorePerTimePlayed = 3;
    };

    struct VirtualCoin {
        int InitialCoins = 1000;
        int CoinScoreValue = 1000;
    };

    struct GameDefaults {
        int DefaultQualityLevel = 3;
        int DefaultAnisoTropic = 2;
        float DefaultVolume = 1.0f;
        float DefaultWeaponFoV = 60.0f;
        bool DefaultShowFrameRate = false;
        bool DefaultMotionBlur = true;
        std::vector<int> frameRateOptions{30, 60, 120, 144, 200, 260, 0};
        int defaultFrameRate = 2;  // index into frameRateOptions
        // Look sensitivities of this platform, taken from the remote configuration at construction.
        float DefaultSensitivity = 2.0f;
        float DefaultSensitivityAim = 1.0f;
    };

    struct SceneInfo {
        std::string ShowName;
        std::string Scene;  // the scene reference, by name
        std::string RealSceneName;
        std::string Preview;  // picture resource path
    };

    struct ProductItem {
        std::string productId;
        int count = 0;
    };

    // The kit's staff list entry (not shown by this game's menus).
    struct TeamMember {
        std::string UserName;
        std::string Role;
    };

    // Values this asset takes from the remote configuration when it is constructed. The
    // configuration module installs the source; without one the built-in values below apply.
    struct RemoteTuning {
        float tweakCoefficient = 4.0f;
        float tweakZoneWidth = 4.0f;
        float stickingCoefficient = 10.0f;
        float maxAimSpeed = 1.0f;
        float extraAimDistance = 0.0f;
        float defaultSensitivity = 2.0f;  // already chosen for the platform
        float defaultSensitivityAim = 1.0f;
    };
    static void SetRemoteTuningSource(std::function<RemoteTuning()> source);

    zr_GameData();

    // Kit switches.
    bool offlineMode = false;
    bool UseLobbyChat = true;
    bool UseVoiceChat = true;
    bool BulletTracer = false;
    bool DropGunOnDeath = true;
    bool SelfGrenadeDamage = true;
    bool CanFireWhileRunning = true;
    bool HealthRegeneration = true;
    bool ShowTeamMateHealthBar = true;
    bool CanChangeTeam = false;
    bool ShowBlood = true;
    bool DetectAFK = false;
    bool MasterCanKickPlayers = true;
    bool ArriveKitsCauseDamage = true;
    bool CalculateNetworkFootSteps = false;
    bool ShowNetworkStats = false;
    bool RememberPlayerName = true;
    bool ShowWeaponLoadout = true;
    bool useCountDownOnStart = true;
    bool showCrosshair = true;
    bool doSpawnHandMeshEffect = true;
    bool playerCameraWiggle = true;

    // Auto-aim tuning, from the remote configuration (not read from the asset file).
    float tweakCoefficient = 4.0f;
    float tweakZoneWidth = 4.0f;
    float stickingCoefficient = 10.0f;
    float maxAimSpeed = 1.0f;
    float extraAimDistance = 0.0f;

    AmmunitionType AmmoType = AmmunitionType::Bullets;
    KillFeedWeaponShowMode killFeedWeaponShowMode = KillFeedWeaponShowMode::WeaponIcon;
    LobbyJoinMethod lobbyJoinMethod = LobbyJoinMethod::WaitingRoom;
    KillCameraType killCameraType = KillCameraType::ObserveDeath;
    ScoreRewards ScoreReward;
    VirtualCoin VirtualCoins;
    std::string GameVersion = "1.0";
    int SpawnProtectedTime = 5;   // seconds
    int CountDownTime = 7;        // seconds
    float PlayerRespawnTime = 5;  // seconds
    int MaxFriendsAdded = 25;
    int AFKTimeLimit = 60;
    int MaxChangeTeamTimes = 3;
    std::string StartScene = "MainMenu";
    std::string OnDisconnectScene = "MainMenu";
    glm::vec4 highLightColor{0, 1, 0, 1};
    int MatchDurationSecond = 600;
    std::vector<SceneInfo> AllScenes;         // maps, by map index
    std::vector<std::string> AllWeapons;      // weapon record resource paths
    GameDefaults DefaultSettings;
    std::vector<GameModesEnabled> gameModes;
    std::string Team1Name = "Team1";
    glm::vec4 Team1Color{1, 0, 0, 1};
    std::string Team2Name = "Team2";
    glm::vec4 Team2Color{0, 0, 1, 1};
    std::string Player1;  // player template resource paths of the two teams
    std::string Player2;
    std::string BotAllyTemplate;  // bot template resource paths
    std::string BotEnemyTemplate;
    std::vector<TeamMember> GameTeam;
    TeamMember CurrentTeamUser;
    bool isChating = false;

    // Economy.
    int LimitAdvertShowingInMainMenu = 2;
    int CoinsAfterMultiplayerWin = 0;
    int CoinsAfterMultiplayerLose = 0;
    int CoinsForAdvert = 0;
    int CoinsForFreeOffer = 0;
    int CoinsForWeaponParts = 5;
    int WeaponPartsForAdvert = 0;
    int ArmorItemsForAdvert = 0;
    int MGLItemsForAdvert = 0;
    int CoinsForRateUs = 2500;
    int BattlePassExpPrice = 500;
    int BattlePassExpForBuy = 500;
    std::vector<RewardItem> dailyRewards;  // index 0 is day 1
    std::vector<ProductItem> Products;

    // First launch.
    int StartCoinsValue = 1000;
    int StartMGLItemsCount = 2;
    int StartArmorItemsCount = 4;
    int ArmorPoints = 100;
    std::vector<int> StartWeapons{1, 4, 8, 15};

    std::vector<MissionData> MissionsData;  // by mission number
    int ValiantModeBotTierIncrement = 0;
    std::string BotTiersContainer;  // resource path of the bot tiers asset

    // The process's instance: loaded from "GameData" on first use unless an asynchronous load
    // is running. Never null: without the resource (logged) the built-in defaults stand in.
    static zr_GameData* Instance();
    // Loads the instance over frames; ends at once when it is already loaded.
    static Routine AsyncLoadData();
    static bool IsLoading();
    static bool IsCached();
    // Replaces the process's instance (tests and tools).
    static void SetInstance(std::shared_ptr<zr_GameData> data);

    // The first product with that id; null (logged) when none has it.
    const ProductItem* GetProduct(std::string_view id) const;

    void Deserialize(const FieldReader& fields);

private:
    void ReadSwitches(const FieldReader& fields);
    void ReadMatch(const FieldReader& fields);
    void ReadLists(const FieldReader& fields);
    void ReadEconomy(const FieldReader& fields);
};

}  // namespace zr
