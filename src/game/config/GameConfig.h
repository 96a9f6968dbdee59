#pragma once

#include "game/config/AdsConfig.h"
#include "game/config/CamerasConfig.h"
#include "game/config/CreatureConfig.h"
#include "game/config/CreatureMovementConfig.h"
#include "game/config/CustomizationConfig.h"
#include "game/config/EnemiesConfig.h"
#include "game/config/FinishConfig.h"
#include "game/config/LevelsConfig.h"
#include "game/config/MiniGamesConfig.h"
#include "game/config/OffersSettings.h"
#include "game/config/SecondFinishConfig.h"
#include "game/config/StylesCollection.h"
#include "game/config/TimeConfig.h"
#include "game/config/VibrationConfig.h"

namespace game {

struct NotificationConfig;

/// The addresses of the support form.
struct OtherSettingsConfig {
    std::string IOSSupportFormUrl;
    std::string AndroidSupportFormUrl;

    void Read(engine::RecordReader& read);
};

/// The root of all tuning. Take it from the ResourcesService, whose copy has its own records and shares the assets.
struct GameConfig {
    std::shared_ptr<LevelsConfig> BaseLevels = std::make_shared<LevelsConfig>(); ///< Played once, in order.
    std::shared_ptr<LevelsConfig> LoopLevels = std::make_shared<LevelsConfig>(); ///< Cycled after those.
    bool IsDebugMode = false; ///< Both modes play DebugLevel, and never advance.
    LevelReference DebugLevel;
    std::shared_ptr<game::CamerasConfig> CamerasConfig;
    game::AdsConfig AdsConfig;
    game::OffersSettings OffersSettings;
    game::VibrationConfig VibrationConfig;
    std::shared_ptr<game::NotificationConfig> NotificationConfig;
    std::shared_ptr<game::CustomizationConfig> CustomizationConfig;
    std::shared_ptr<game::CreatureConfig> CreatureConfig;
    std::shared_ptr<CreatureMovementConfig> MovementConfig;
    EnemiesConfig GlobalEnemiesConfig;
    game::FinishConfig FinishConfig;
    game::SecondFinishConfig SecondFinishConfig;
    game::MiniGamesConfig MiniGamesConfig;
    game::TimeConfig TimeConfig;
    StylesCollection StyleConfig;
    int ChestRewards = 250;
    float DelayBeforePopupShow = 0; ///< Seconds until the menu shows the arena's regeneration popup.
    int DelayMenRegeneratedPopupShowInLevels = 0;

    std::shared_ptr<LevelsConfig> BaseCrusherLevels = std::make_shared<LevelsConfig>();
    std::shared_ptr<LevelsConfig> LoopCrusherLevels = std::make_shared<LevelsConfig>();
    engine::Template CrusherBaseLevel;
    std::shared_ptr<game::CamerasConfig> CrusherCamerasConfig;
    std::shared_ptr<CrusherCreatureMovementConfig> CrusherMovementConfig;
    std::shared_ptr<game::CreatureConfig> CrusherCreatureConfig;
    std::shared_ptr<game::CreatureConfig> CrusherSatelliteCreatureConfig;
    int OpenMetaLevelIndex = 0;                 ///< The running level index from which the arena is open.
    double ExclamationMarkRecoveredPercent = 0; ///< The regenerated share, in 0..1, that marks the arena's button.
    float FarDistanceToNearEnemy = 0;           ///< Beyond this the arrow to the nearest stickman comes back.

    game::OtherSettingsConfig OtherSettingsConfig;

    /// Past the base list, the loop list at `index` modulo its length; an empty reference when that list is empty.
    const LevelReference& GetLevelByIndex(int index) const;
    const LevelReference& GetCrusherLevelByIndex(int index) const;
    const LevelReference& GetDebugLevel() const { return DebugLevel; }

    /// Points the five creature configurations at those of the selected creature.
    void OverrideCreatureConfigs(const CustomCreatureSettings& settings);
    /// Hands the player's store the values that it needs without a hub.
    void OnEnable() const;
    /// Releases the loaded levels of both base lists.
    void Dispose() const;

    void Read(engine::RecordReader& read);
};

} // namespace game
