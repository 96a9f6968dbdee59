#pragma once

#include "engine/core/Event.h"
#include "game/config/LevelsConfig.h"
#include "game/hub/IService.h"

#include <functional>

namespace game {

class GameObjectsService;
class ResourcesService;

/// What both modes' level services share: the level index, which a debug build never advances, the events of a level
/// coming and going, and loading a level's template on the scene's runner.
class LevelsMangerServiceBase : public engine::Object, public IService {
public:
    /// A level has been built and styled.
    engine::Event<> OnLevelLoaded;
    /// The previous level goes at this step's end.
    engine::Event<> OnLevelRemoved;

    /// From 0.
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    /// Moves on to the next level and stores it, unless this is a debug build.
    void IncreaseLevelIndex();

protected:
    using LevelHandle = engine::AssetHandle<engine::Template>;

    LevelsMangerServiceBase(GameObjectsService& gameObjectsService, ResourcesService& resourcesService)
        : _gameObjectsService(gameObjectsService), _resourcesService(resourcesService)
    {}

    /// Starts at the stored index, and reads the debug switch.
    void Restore(int storedIndex);
    /// `callback` gets the handle whatever its status, in a later step, unless the scene has gone.
    static void StartLoading(const LevelReference& reference, std::function<void(const LevelHandle&)> callback);
    /// Stores the index that IncreaseLevelIndex has just advanced.
    virtual void StoreLevelIndex() = 0;

    GameObjectsService& _gameObjectsService;
    ResourcesService& _resourcesService;
    int _currentLevelIndex = 0;
    int _prevLevelIndex = -1; ///< Of the level last built.
    bool _isDebugMode = false;
};

} // namespace game
