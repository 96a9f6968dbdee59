#pragma once

#include "engine/core/Event.h"
#include "engine/math/Math.h"
#include "game/hub/IService.h"

namespace game {

class AdsService;
class CrusherLevelsMangerService;
class CrusherPlayerService;
class GameObjectsService;
class IInputService;
class ResourcesService;
struct CrusherCreatureMovementConfig;

/// Loads an arena with its creature and satellites, runs it, and announces its outcome.
class CrusherGameService : public engine::Object, public IService {
public:
    CrusherGameService(IInputService& inputService, CrusherLevelsMangerService& levelsMangerService,
                       CrusherPlayerService& playerService, AdsService& adsService, ResourcesService& resourcesService,
                       GameObjectsService& gameObjectsService);

    engine::Event<> OnPlayerWin;
    engine::Event<> OnPlayerLose;
    engine::Event<> OnGameStarted;

    void Dispose() override { UnsubscribeFromEvents(); }

    /// The creature and its satellites carry over from the last arena, unless it has died.
    void LoadGame();
    void StartGame();
    void StopGame();

    /// A place in the formation: rows of two, three, four and so on behind the head.
    static engine::Vector3 GetSatelliteOffset(const CrusherCreatureMovementConfig& config, int index);

private:
    void SpawnSatellites();
    void SpawnSatellite(int index);
    void SpawnSatelliteOnUpgrade(int level) { SpawnSatellite(level - 1); }
    void EnableAdsIfShould();
    void UnsubscribeFromEvents();

    IInputService& _inputService;
    CrusherLevelsMangerService& _levelsMangerService;
    CrusherPlayerService& _playerService;
    AdsService& _adsService;
    ResourcesService& _resourcesService;
    GameObjectsService& _gameObjectsService;
    float _deltaPhase = 0; ///< The start time of the last satellite, in seconds.
    engine::Subscriptions _subscriptions;
};

} // namespace game
