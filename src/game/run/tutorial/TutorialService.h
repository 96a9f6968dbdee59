#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/creature/FoodType.h"
#include "game/hub/IService.h"
#include "game/run/tutorial/TutorialType.h"

#include <map>

namespace game {

class CreaturePlayer;
class ITutorialScreen;
class LevelsMangerService;
class PlayerService;
class TutorialElement;

/// Runs a tutorial level's steps, one zone after the other, until the player has once got through them all.
class TutorialService : public engine::Object, public IService {
public:
    TutorialService(LevelsMangerService& levelsManagerService, PlayerService& playerService);

    void Init() override;
    void Dispose() override;

    void RegisterTutorialScreen(ITutorialScreen& tutorialScreen);
    /// Of two zones with one step number, the first counts.
    void RegisterTutorialElement(TutorialElement& tutorialElement);
    /// Throws std::out_of_range for None.
    static TutorialType GetTutorialTypeByFood(FoodType food);

private:
    void OnLevelLoaded_Handler();
    void OnPlayerSpawned_Handler(CreaturePlayer& player);
    void OnFoodEaten_Handler(FoodType food);
    void OnStepStarted_Handler();
    void OnStepFinished_Handler();

    void ExecuteCurrentTutorialStep();
    void CompleteCurrentTutorialStep();
    void DisarmCurrentStep();
    void DisposeTutorial();
    /// Null when there is no zone of that number.
    TutorialElement* CurrentStep() const;
    bool IsHintShown() const;

    engine::Ref<LevelsMangerService> _levelsManagerService;
    std::map<int, engine::Ref<TutorialElement>> _steps;
    engine::Ref<PlayerService> _playerService;
    engine::Ref<ITutorialScreen> _tutorialScreen;
    int _currentTutorialStep = 0;
    engine::Subscriptions _stepSubscriptions;
    engine::Subscriptions _spawnSubscriptions;
    engine::Subscriptions _foodSubscriptions; ///< Of the latest player.
    engine::Subscriptions _subscriptions;
};

} // namespace game
