/*
 * Loads configuration assets on first request and keeps them, then uses them to choose level
 * references and creature templates. The plain getters share LoadOnce, while GetGameConfig keeps a
 * copy that it enables itself. Creature loads start from the shop's selected type and look up its
 * settings in the game configuration; the player prefabs also write those settings back into that
 * configuration. Templates requested through LoadResource go into a separate pool keyed by path.
 */
#include "game/services/ResourcesService.h"

#include "game/common/Constants.h"
#include "game/config/CounterNProgressBarConfig.h"
#include "game/config/CrusherAssetLinksConfig.h"
#include "game/config/CrusherEnemiesConfig.h"
#include "game/config/EffectsConfig.h"
#include "game/config/GameConfig.h"
#include "game/config/RemoteConfigData.h"
#include "game/config/ScreensConfig.h"
#include "game/config/ShopConfig.h"
#include "game/config/SlotsConfig.h"
#include "game/config/UpgradesConfig.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/services/rewards/RewardsConfig.h"

namespace game {

using engine::Template;
namespace Configs = Constants::Paths::Configs;

namespace {

// Fills the member passed in on the first call and returns the same object afterwards. The member
// keeps ownership, so the returned reference must not outlive the service.
template<class T>
T& LoadOnce(std::shared_ptr<T>& held, const char* path)
{
    if (!held)
        held = engine::Assets::Load<T>(path);
    return *held;
}

} // namespace

void ResourcesService::Init()
{
    // These calls are made for their loading; the returned references can be dropped because the
    // members keep the assets.
    GetUpgradesConfig();
    GetCrusherUpgradesConfig();
    GetGameConfig();
    GetScreensConfig();
    GetEffectsConfig();
    GetCounterNProgressBarConfig();
    GetCrusherEnemiesConfig();
    GetCrusherAssetLinksConfig();
    FinishChestRewards();
    FinishSlotsConfig();
    GetShopConfig();
    GetRemoteConfigData();
}

void ResourcesService::Dispose()
{
    // The configuration may not have been asked for yet, and going through GetGameConfig here
    // would load it just to dispose of it.
    if (_gameConfig)
        _gameConfig->Dispose();
    engine::Assets::ReleaseUnused();
}

GameConfig& ResourcesService::GetGameConfig()
{
    if (!_gameConfig) {
        // The copy constructor makes this object, so what GameConfig holds by value can change
        // without touching the loaded asset.
        _gameConfig = CopyScriptableObject(*engine::Assets::Load<GameConfig>(Configs::GAME_CONFIG));
        _gameConfig->OnEnable();
    }
    return *_gameConfig;
}

UpgradesConfig& ResourcesService::GetUpgradesConfig()
{
    return LoadOnce(_upgradesConfig, Configs::UPGRADES_CONFIG);
}

CrusherUpgradesConfig& ResourcesService::GetCrusherUpgradesConfig()
{
    return LoadOnce(_crusherUpgradesConfig, Configs::CRUSHER_UPGRADES_CONFIG);
}

ScreensConfig& ResourcesService::GetScreensConfig()
{
    return LoadOnce(_screensConfig, Configs::SCREENS_CONFIG);
}

EffectsConfig& ResourcesService::GetEffectsConfig()
{
    return LoadOnce(_effectsConfig, Configs::EFFECTS_CONFIG);
}

CounterNProgressBarConfig& ResourcesService::GetCounterNProgressBarConfig()
{
    return LoadOnce(_counterNProgressBarConfig, Configs::COUNTER_N_PROGRESSBAR_CONFIG);
}

CrusherEnemiesConfig& ResourcesService::GetCrusherEnemiesConfig()
{
    return LoadOnce(_crusherEnemiesConfig, Configs::CRUSHER_ENEMIES_CONFIG);
}

CrusherAssetLinksConfig& ResourcesService::GetCrusherAssetLinksConfig()
{
    return LoadOnce(_crusherAssetLinksConfig, Configs::CRUSHER_ASSETS_CONFIG);
}

RewardsConfig& ResourcesService::FinishChestRewards()
{
    return LoadOnce(_finishChestRewards, Configs::FINISH_CHEST_REWARDS_CONFIG);
}

SlotsConfig& ResourcesService::FinishSlotsConfig()
{
    return LoadOnce(_finishSlotsConfig, Configs::FINISH_SLOTS_CONFIG);
}

ShopConfig& ResourcesService::GetShopConfig()
{
    return LoadOnce(_shopConfig, Configs::SHOP_CONFIG);
}

RemoteConfigData& ResourcesService::GetRemoteConfigData()
{
    return LoadOnce(_remoteConfigData, Configs::REMOTE_CONFIG_DATA);
}

const Template& ResourcesService::LoadResource(const std::string& path, Pooling pooling)
{
    // A second request for the same path returns the pooled template under Reuse and throws under
    // LoadAnew.
    if (const auto pooled = _resourcesPool.find(path); pooled != _resourcesPool.end()) {
        if (pooling != Pooling::Reuse)
            throw std::invalid_argument(path + " is already in the pool");
        return pooled->second;
    }
    // A std::map does not move its entries, so references returned earlier stay valid as further
    // paths are added.
    return _resourcesPool.emplace(path, Template::Load(path)).first->second;
}

const LevelReference& ResourcesService::LoadLevelReference(int levelIndex)
{
    const GameConfig& config = GetGameConfig();
    // In debug mode the index has no effect: 0 and 7 both give the debug level.
    return config.IsDebugMode ? config.GetDebugLevel() : config.GetLevelByIndex(levelIndex);
}

const LevelReference& ResourcesService::LoadCrusherLevelPrefab(int levelIndex)
{
    const GameConfig& config = GetGameConfig();
    return config.IsDebugMode ? config.GetDebugLevel() : config.GetCrusherLevelByIndex(levelIndex);
}

const Template& ResourcesService::LoadPlayerPrefab()
{
    return SwitchToSelectedCreature().CreaturePrefab;
}

const Template& ResourcesService::LoadCrusherPlayerPrefab()
{
    return SwitchToSelectedCreature().CrusherCreature;
}

const Template& ResourcesService::LoadCrusherSatellitePrefab()
{
    return SelectedCreature().CrusherSatellite;
}

Template ResourcesService::LoadAnzuBalloon()
{
    // Loaded on each call and returned by value, without going through the pool.
    return Template::Load(Constants::Paths::Common::ANZU_BALLON);
}

const CustomCreatureSettings& ResourcesService::SelectedCreature()
{
    const CreatureType type = GetShopConfig().SelectedCreatureType();
    const CustomizationConfig* customization = GetGameConfig().CustomizationConfig.get();
    // A missing customization asset and a type without an entry both give null here, so the one
    // check below covers both.
    const CustomCreatureSettings* settings = customization ? customization->GetAnimalByType(type) : nullptr;
    if (!settings)
        throw engine::AssetError("CustomizationConfig has no entry for " + engine::NameOf(type));
    return *settings;
}

// Changes the game configuration as well as returning the settings, so loading either player
// prefab has this side effect. The satellite avoids it by calling SelectedCreature directly.
const CustomCreatureSettings& ResourcesService::SwitchToSelectedCreature()
{
    const CustomCreatureSettings& settings = SelectedCreature();
    GetGameConfig().OverrideCreatureConfigs(settings);
    return settings;
}

} // namespace game
