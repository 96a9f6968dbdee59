#pragma once

#include "engine/core/Object.h"
#include "game/hub/IService.h"

namespace game {

class AnzuBalloonController;
class GameObjectsService;
class LevelFinishController;
class LevelsMangerService;

/// Starts the in-level advertising and shows its balloons during play. Until InitializeSDK it shows nothing.
class AnzuAdsService : public engine::Object, public IService {
public:
    explicit AnzuAdsService(GameObjectsService& gameObjectsService) : _gameObjectsService(gameObjectsService) {}

    void Init() override;
    void InitializeSDK();
    bool IsInitialized() const { return _isInitialized; }

    /// Flies the level balloon in, on levels that end in a finish path.
    void Enable();
    void Disable();
    void DisableFinishBalloon();
    void ResetBalloon();
    void ResetFinishBalloon();

private:
    /// Null before InitializeSDK, and on a level with another finish.
    LevelFinishController* BalloonFinish() const;

    GameObjectsService& _gameObjectsService;
    engine::Ref<LevelsMangerService> _levelsMangerService;
    engine::Ref<AnzuBalloonController> _balloonController;
    bool _isInitialized = false;
};

} // namespace game
