#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class CollisionHandler;
class CrusherArena;
class CrusherCreaturePlayer;
class CrusherEnemySpawnBuilding;
class CrusherEnemySpawnZone;
class CrusherNextLevelPoint;
class CrusherSellBonesPoint;
class CrusherUpgradesPoint;
class EnemyContainer;
class StickmanEnemy;
struct CrusherLevelStatus;
struct StyleConfig;

/// The base level, which stays while arenas are swapped under it. It starts an arena, or restores it from the record
/// with the stickmen that regrew while the game was closed.
class CrusherLevelController : public engine::Component {
public:
    struct Wiring {
        engine::Ref<CollisionHandler> deathTrigger;
        engine::Ref<engine::VirtualCamera> levelCamera;
        engine::Ref<engine::GameObject> arenaParent;
        engine::Ref<engine::GameObject> playerRoot;
        engine::Ref<CrusherSellBonesPoint> sellBonesPoint;
        engine::Ref<CrusherUpgradesPoint> upgradePoint;
        engine::Ref<CrusherNextLevelPoint> nextLevelPoint;
    };
    explicit CrusherLevelController(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// The scene's, or null before the first load.
    static CrusherLevelController* Current();

    engine::Event<> OnPlayerDied;
    engine::Event<> OnPlayerWon;

    engine::GameObject& ArenaParent() const { return *_wiring.arenaParent; }
    engine::GameObject& PlayerRoot() const { return *_wiring.playerRoot; }
    engine::GameObject& EnemiesParent() const;
    engine::VirtualCamera* LevelCamera() const { return _wiring.levelCamera; }
    CrusherNextLevelPoint* NextLevelPoint() const { return _wiring.nextLevelPoint; }
    CrusherSellBonesPoint* SellBonesPoint() const { return _wiring.sellBonesPoint; }
    CrusherUpgradesPoint* UpgradesPoint() const { return _wiring.upgradePoint; }

    CrusherArena* GetCrusherArena() const { return _crusherArena; }
    void SetCrusherArena(CrusherArena& arena);
    const std::vector<engine::Ref<CrusherEnemySpawnBuilding>>& SpawnBuildings() const { return _spawnBuildings; }
    const std::vector<engine::Ref<CrusherEnemySpawnZone>>& SpawnZones() const { return _spawnZones; }
    /// Every living stickman; the containers keep the list.
    std::vector<engine::Ref<StickmanEnemy>>& Enemies() { return _enemies; }
    /// Null when none is left.
    StickmanEnemy* NearestEnemy(engine::Vector3 position) const;

    /// Restores the arena when `status` belongs to `levelIndex` and fits it, else starts it afresh; then saves.
    void InitLevelSpawners(CrusherCreaturePlayer& player, CrusherLevelStatus& status, int levelIndex);

    /// Announces and shows the next-level point.
    void ShowPoint() const;
    void HidePoint() const;
    void Win() const { OnPlayerWon.Raise(); }

    void ApplyStyle(const StyleConfig& style) const;
    void SetCameraToPlayer(engine::GameObject& player);
    void UpdateNavMesh() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CollectContainers(CrusherCreaturePlayer& player);
    void WriteLevelFigures(CrusherLevelStatus& status) const;
    bool Fits(const CrusherLevelStatus& status) const;
    void StartLevel(CrusherLevelStatus& status, int levelIndex) const;
    void RestoreLevel(CrusherLevelStatus& status) const;

    void DeathTrigger_OnEnterTrigger(engine::Collider& other);
    void OnCameraChanged_Handler(engine::VirtualCamera& camera);
    void OnAllEnemiesEaten_Handler();

    Wiring _wiring;
    engine::Ref<CrusherArena> _crusherArena;
    engine::Ref<engine::GameObject> _playerTarget;
    std::vector<engine::Ref<CrusherEnemySpawnBuilding>> _spawnBuildings;
    std::vector<engine::Ref<CrusherEnemySpawnZone>> _spawnZones;
    std::vector<engine::Ref<EnemyContainer>> _containers; ///< The buildings, then the zones.
    std::vector<engine::Ref<StickmanEnemy>> _enemies;
    engine::Subscriptions _subscriptions;
};

} // namespace game
