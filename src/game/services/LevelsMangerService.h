#pragma once

#include "engine/core/Event.h"
#include "game/config/LevelsConfig.h"
#include "game/services/IService.h"

namespace game {

class GameObjectsService;
class GameService;
class LevelController;
class ResourcesService;
class StyleService;

/// Keeps the running mode's level index, builds each level's object and loads the next level during play.
class LevelsMangerService : public engine::Object, public IService {
public:
    LevelsMangerService(GameObjectsService& gameObjectsService, ResourcesService& resourcesService,
                        StyleService& styleService);

    /// A level has been built and styled.
    engine::Event<> OnLevelLoaded;
    /// The previous level goes at this step's end.
    engine::Event<> OnLevelRemoved;

    void Init() override;
    void Dispose() override;

    /// True once the first level's template has arrived.
    bool IsReady() const { return _isReady; }
    /// From 0; the level's number is one more.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Empty before the first level is built.
    engine::Ref<LevelController> CurrentLevelController() const { return _currentLevelController; }

    /// Replaces the level object by the current level.
    void LoadCurrentLevel();
    void IncreaseLevelIndex();

private:
    bool SkipEmptyLevels();
    void LoadFirstLevel();
    void LoadNextLevel();
    void RetireLevel();

    GameObjectsService& _gameObjectsService;
    ResourcesService& _resourcesService;
    StyleService& _styleService;
    engine::Ref<GameService> _gameService;

    std::map<std::string, engine::Template> _handles; ///< By GUID; each stays loaded until Dispose.
    engine::Template _currentLevelPrefab;
    std::string _nextLevelGuid; ///< Of the level prepared ahead, which is in `_handles` once it has arrived.
    engine::Ref<LevelController> _currentLevelController;
    int _currentLevelIndex = 0;
    int _prevLevelIndex = -1; ///< Of the level object last built.
    bool _isDebugMode = false;
    bool _isReady = false;
    engine::Subscriptions _subscriptions;
};

} // namespace game
