#pragma once

#include "engine/core/Object.h"
#include "game/config/LevelsConfig.h"
#include "game/hub/IService.h"

namespace game {

struct CounterNProgressBarConfig;
struct CrusherAssetLinksConfig;
struct CrusherEnemiesConfig;
struct CrusherUpgradesConfig;
struct CustomCreatureSettings;
struct EffectsConfig;
struct GameConfig;
struct RemoteConfigData;
struct RewardsConfig;
struct ScreensConfig;
struct ShopConfig;
struct SlotsConfig;
struct UpgradesConfig;

/// Whether a load may hand back the template that is pooled already.
enum class Pooling { Reuse, LoadAnew };

/// Holds the configuration assets for the life of a scene, and chooses templates and levels from them. Init loads all
/// of them; one that is asked for sooner is loaded then.
class ResourcesService : public engine::Object, public IService {
public:
    void Init() override;
    void Dispose() override;

    /// This scene's own copy of the root configuration.
    GameConfig& GetGameConfig();
    UpgradesConfig& GetUpgradesConfig();
    CrusherUpgradesConfig& GetCrusherUpgradesConfig();
    ScreensConfig& GetScreensConfig();
    EffectsConfig& GetEffectsConfig();
    CounterNProgressBarConfig& GetCounterNProgressBarConfig();
    CrusherEnemiesConfig& GetCrusherEnemiesConfig();
    CrusherAssetLinksConfig& GetCrusherAssetLinksConfig();
    RewardsConfig& FinishChestRewards();
    SlotsConfig& FinishSlotsConfig();
    ShopConfig& GetShopConfig();
    RemoteConfigData& GetRemoteConfigData();

    /// Loads a template and pools it. Unless it may reuse the pooled one, a path that is already pooled is an error.
    const engine::Template& LoadResource(const std::string& path, Pooling pooling);

    template<class T>
    static std::shared_ptr<T> CopyScriptableObject(const T& asset)
    {
        return std::make_shared<T>(asset);
    }

    const LevelReference& LoadLevelReference(int levelIndex);
    const LevelReference& LoadCrusherLevelPrefab(int levelIndex);

    /// The creature selected in the shop. The root configuration switches to that creature's tuning.
    const engine::Template& LoadPlayerPrefab();
    /// The same for the arena.
    const engine::Template& LoadCrusherPlayerPrefab();
    const engine::Template& LoadCrusherSatellitePrefab();
    static engine::Template LoadAnzuBalloon();

private:
    const CustomCreatureSettings& SelectedCreature();
    const CustomCreatureSettings& SwitchToSelectedCreature();

    std::shared_ptr<GameConfig> _gameConfig;
    std::shared_ptr<UpgradesConfig> _upgradesConfig;
    std::shared_ptr<CrusherUpgradesConfig> _crusherUpgradesConfig;
    std::shared_ptr<ScreensConfig> _screensConfig;
    std::shared_ptr<EffectsConfig> _effectsConfig;
    std::shared_ptr<CounterNProgressBarConfig> _counterNProgressBarConfig;
    std::shared_ptr<CrusherEnemiesConfig> _crusherEnemiesConfig;
    std::shared_ptr<CrusherAssetLinksConfig> _crusherAssetLinksConfig;
    std::shared_ptr<RewardsConfig> _finishChestRewards;
    std::shared_ptr<SlotsConfig> _finishSlotsConfig;
    std::shared_ptr<ShopConfig> _shopConfig;
    std::shared_ptr<RemoteConfigData> _remoteConfigData;
    std::map<std::string, engine::Template> _resourcesPool;
};

} // namespace game
