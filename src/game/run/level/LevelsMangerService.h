#pragma once

#include "game/services/LevelsMangerServiceBase.h"

namespace game {

class GameService;
class LevelController;
class StyleService;

/// Keeps the running mode's level index, builds each level's object and loads the next level during play. A level's
/// number is its index plus one.
class LevelsMangerService : public LevelsMangerServiceBase {
public:
    LevelsMangerService(GameObjectsService& gameObjectsService, ResourcesService& resourcesService,
                        StyleService& styleService);

    void Init() override;
    void Dispose() override;

    /// True once the first level's template has arrived.
    bool IsReady() const { return _isReady; }
    /// Empty before the first level is built.
    engine::Ref<LevelController> CurrentLevelController() const { return _currentLevelController; }

    /// Replaces the level object by the current level.
    void LoadCurrentLevel();

private:
    bool SkipEmptyLevels();
    void LoadFirstLevel();
    void LoadNextLevel();
    void RetireLevel();
    /// Also counts down the levels to the next style.
    void StoreLevelIndex() override;

    StyleService& _styleService;
    engine::Ref<GameService> _gameService;

    std::map<std::string, engine::Template> _handles; ///< By GUID; each stays loaded until Dispose.
    engine::Template _currentLevelPrefab;
    std::string _nextLevelGuid; ///< Of the level prepared ahead, which is in `_handles` once it has arrived.
    engine::Ref<LevelController> _currentLevelController;
    bool _isReady = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
