#pragma once

#include "game/services/LevelsMangerServiceBase.h"

namespace game {

class CrusherLevelController;
class CrusherStyleService;

/// Keeps the arena's level index. It builds the base level once, swaps the arenas under it, and loads the next arena
/// during play. When OnLevelLoaded is raised, the arena's stickmen are still to come.
class CrusherLevelsMangerService : public LevelsMangerServiceBase {
public:
    static constexpr char CURRENT_LEVEL_KEY[] = "CrusherCurrenLevelIndex";

    CrusherLevelsMangerService(GameObjectsService& gameObjectsService, ResourcesService& resourcesService,
                               CrusherStyleService& styleService);

    void Init() override;
    void Dispose() override;

    /// True once the first arena's template has arrived.
    bool IsReady() const { return static_cast<bool>(_currentLevelPrefab); }
    /// Null before the first load.
    CrusherLevelController* CurrentLevelController() const { return _currentLevelController; }

    /// Places the current arena. Returns whether the base level was there already.
    bool LoadCurrentLevel();
    void Save() const;

private:
    void OnGameStarted_Handler();
    void RemoveArena();
    void TakeNextLevel();
    void StoreLevelIndex() override { Save(); }

    CrusherStyleService& _styleService;
    engine::Template _currentLevelPrefab;
    LevelReference _currentLevelReference;
    LevelReference _nextLevelReference;
    engine::Ref<CrusherLevelController> _currentLevelController;
};

} // namespace game
