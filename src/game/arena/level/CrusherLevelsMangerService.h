#pragma once

#include "engine/core/Event.h"
#include "game/config/LevelsConfig.h"
#include "game/services/IService.h"

namespace game {

class CrusherLevelController;
class CrusherStyleService;
class GameObjectsService;
class ResourcesService;

/// Keeps the arena's level index. It builds the base level once, swaps the arenas under it, and loads the next arena
/// during play.
class CrusherLevelsMangerService : public engine::Object, public IService {
public:
    static constexpr char CURRENT_LEVEL_KEY[] = "CrusherCurrenLevelIndex";

    CrusherLevelsMangerService(GameObjectsService& gameObjectsService, ResourcesService& resourcesService,
                               CrusherStyleService& styleService);

    /// An arena has been placed and styled; its stickmen are still to come.
    engine::Event<> OnLevelLoaded;
    engine::Event<> OnLevelRemoved;

    void Init() override;
    void Dispose() override;

    /// True once the first arena's template has arrived.
    bool IsReady() const { return static_cast<bool>(_currentLevelPrefab); }
    /// From 0.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Null before the first load.
    CrusherLevelController* CurrentLevelController() const { return _currentLevelController; }

    /// Places the current arena. Returns whether the base level was there already.
    bool LoadCurrentLevel();
    void IncreaseLevelIndex();
    void Save() const;

private:
    void GameStarted_Handler();
    void RemoveArena();
    void TakeNextLevel();

    GameObjectsService& _gameObjectsService;
    ResourcesService& _resourcesService;
    CrusherStyleService& _styleService;
    engine::Template _currentLevelPrefab;
    LevelReference _currentLevelReference;
    LevelReference _nextLevelReference;
    engine::Ref<CrusherLevelController> _currentLevelController;
    int _prevLevelIndex = -1; ///< Of the arena last placed.
    int _currentLevelIndex = 0;
    bool _isDebugMode = false;
};

} // namespace game
