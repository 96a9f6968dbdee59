/*
 * Loads the root configuration and answers which level belongs to a running index, for the track
 * and the arena alike. Read fills everything first; OverrideCreatureConfigs then swaps in the
 * selected creature's configurations, and OnEnable passes one loaded value on to the player's
 * data.
 */
#include "game/config/GameConfig.h"

#include "game/config/CrusherCreatureMovementConfig.h"
#include "game/config/NotificationConfig.h"
#include "game/player/TinyPlayerData.h"

namespace game {

namespace {

const LevelReference& LevelByIndex(const LevelsConfig& base, const LevelsConfig& loop, int index)
{
    // A negative index also ends here, and the list answers it with an empty reference.
    if (index < base.Length())
        return base[index];
    // The modulo takes the whole index, not the distance past the base list: with 10 base and 4
    // loop levels, index 10 gives loop level 2 and index 12 gives loop level 0. The length test
    // prevents a division by zero; an empty list then returns its empty reference.
    return loop[loop.Length() > 0 ? index % loop.Length() : index];
}

} // namespace

const LevelReference& GameConfig::GetLevelByIndex(int index) const
{
    return LevelByIndex(*BaseLevels, *LoopLevels, index);
}

const LevelReference& GameConfig::GetCrusherLevelByIndex(int index) const
{
    return LevelByIndex(*BaseCrusherLevels, *LoopCrusherLevels, index);
}

// Only pointers are assigned, so this object and the settings share the configurations afterwards.
// A null pointer in the settings replaces the old one too. Call it after Read, which writes the
// same five members.
void GameConfig::OverrideCreatureConfigs(const CustomCreatureSettings& settings)
{
    CreatureConfig = settings.CreatureConfig;
    MovementConfig = settings.CreatureMovementConfig;
    CrusherCreatureConfig = settings.CrusherCreatureConfig;
    CrusherMovementConfig = settings.CrusherCreatureMovementConfig;
    CrusherSatelliteCreatureConfig = settings.CrusherSatelliteCreatureConfig;
}

// Run it after Read, or the default of 0 is passed on.
void GameConfig::OnEnable() const
{
    TinyPlayerData::SetDelayMenRegeneratedPopupShowInLevels(DelayMenRegeneratedPopupShowInLevels);
}

void GameConfig::Dispose() const
{
    BaseLevels->Dispose();
    BaseCrusherLevels->Dispose();
}

void OtherSettingsConfig::Read(engine::RecordReader& read)
{
    read("IOSSupportFormUrl", IOSSupportFormUrl);
    read("AndroidSupportFormUrl", AndroidSupportFormUrl);
}

void GameConfig::Read(engine::RecordReader& read)
{
    read("BaseLevels", BaseLevels);
    read("LoopLevels", LoopLevels);
    read("IsDebugMode", IsDebugMode);
    read("DebugLevel", DebugLevel);
    read("CamerasConfig", CamerasConfig);
    read("AdsConfig", AdsConfig);
    read("OffersSettings", OffersSettings);
    read("VibrationConfig", VibrationConfig);
    read("NotificationConfig", NotificationConfig);
    read("CustomizationConfig", CustomizationConfig);
    read("CreatureConfig", CreatureConfig);
    read("MovementConfig", MovementConfig);
    read("GlobalEnemiesConfig", GlobalEnemiesConfig);
    read("FinishConfig", FinishConfig);
    read("SecondFinishConfig", SecondFinishConfig);
    read("MiniGamesConfig", MiniGamesConfig);
    read("TimeConfig", TimeConfig);
    read("StyleConfig", StyleConfig);
    read("ChestRewards", ChestRewards);
    read("DelayBeforePopupShow", DelayBeforePopupShow);
    read("DelayMenRegeneratedPopupShowInLevels", DelayMenRegeneratedPopupShowInLevels);
    read("BaseCrusherLevels", BaseCrusherLevels);
    read("LoopCrusherLevels", LoopCrusherLevels);
    read("CrusherBaseLevel", CrusherBaseLevel);
    read("CrusherCamerasConfig", CrusherCamerasConfig);
    read("CrusherMovementConfig", CrusherMovementConfig);
    read("CrusherCreatureConfig", CrusherCreatureConfig);
    read("CrusherSatelliteCreatureConfig", CrusherSatelliteCreatureConfig);
    read("OpenMetaLevelIndex", OpenMetaLevelIndex);
    read("ExclamationMarkRecoveredPercent", ExclamationMarkRecoveredPercent);
    read("FarDistanceToNearEnemy", FarDistanceToNearEnemy);
    read("OtherSettingsConfig", OtherSettingsConfig);
}

} // namespace game
