/*
 * Leads the player through the zones of a tutorial level by step number, showing a hint when a
 * zone starts. Zones must register before the level-loaded event, which arms step 0 unless the
 * level is no tutorial or is already completed. A step ends through its zone's own finish event or
 * when the player eats the food its hint teaches; both paths hide the hint, drop the zone's
 * subscriptions and arm the next number. Past the last step the completion is saved and the state
 * is reset.
 */
#include "game/run/tutorial/TutorialService.h"

#include "game/player/TinyPlayerData.h"
#include "game/run/level/CreaturePlayer.h"
#include "game/run/level/CreaturePlayerController.h"
#include "game/run/level/LevelController.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/run/level/PlayerService.h"
#include "game/run/tutorial/ITutorialScreen.h"
#include "game/run/tutorial/TutorialElement.h"

namespace game {

TutorialService::TutorialService(LevelsMangerService& levelsManagerService, PlayerService& playerService)
    : _levelsManagerService(levelsManagerService), _playerService(playerService)
{}

void TutorialService::Init()
{
    _subscriptions.Add(_levelsManagerService->OnLevelLoaded.Subscribe(this, &TutorialService::OnLevelLoaded_Handler));
    _subscriptions.Add(_levelsManagerService->OnLevelRemoved.Subscribe(this, &TutorialService::DisposeTutorial));
}

void TutorialService::Dispose()
{
    _subscriptions.Clear();
}

void TutorialService::RegisterTutorialScreen(ITutorialScreen& tutorialScreen)
{
    _tutorialScreen = tutorialScreen;
}

void TutorialService::RegisterTutorialElement(TutorialElement& tutorialElement)
{
    _steps.try_emplace(tutorialElement.Step(), tutorialElement);
}

TutorialType TutorialService::GetTutorialTypeByFood(FoodType food)
{
    switch (food) {
    case FoodType::Blob: return TutorialType::Blob;
    case FoodType::Snake: return TutorialType::Snake;
    default: throw std::out_of_range("No tutorial teaches to eat this food");
    }
}

void TutorialService::OnLevelLoaded_Handler()
{
    if (!_levelsManagerService->CurrentLevelController()->IsTutorialLevel() ||
        TinyPlayerData::GetTutorialLevelComplete(_levelsManagerService->CurrentLevelIndex()))
        return;
    _spawnSubscriptions.Add(_playerService->OnPlayerSpawned.Subscribe(
        this, [this](CreaturePlayer& player, CreatureType) { OnPlayerSpawned_Handler(player); }));
    ExecuteCurrentTutorialStep();
}

void TutorialService::OnPlayerSpawned_Handler(CreaturePlayer& player)
{
    _foodSubscriptions.Clear();
    _foodSubscriptions.Add(
        player.CreatureController()->OnFoodEaten.Subscribe(this, &TutorialService::OnFoodEaten_Handler));
}

void TutorialService::OnFoodEaten_Handler(FoodType food)
{
    // GetTutorialTypeByFood throws for an unmapped food, so it is asked last, with a hint up and a
    // step present. The null check also matters after DisposeTutorial, which empties the steps but
    // leaves the food subscription in place.
    if (IsHintShown() && CurrentStep() && CurrentStep()->Type() == GetTutorialTypeByFood(food))
        OnStepFinished_Handler();
}

void TutorialService::OnStepStarted_Handler()
{
    if (_tutorialScreen)
        _tutorialScreen->ShowTutorialStep(CurrentStep()->Type());
}

void TutorialService::OnStepFinished_Handler()
{
    // Disarming must come before the next step is armed, because both use _stepSubscriptions and a
    // later Clear would drop the new zone's handlers.
    CompleteCurrentTutorialStep();
    ++_currentTutorialStep;
    ExecuteCurrentTutorialStep();
}

void TutorialService::ExecuteCurrentTutorialStep()
{
    // Numbers must run from 0 without gaps, or at() below throws. With zones 0, 1 and 2, the third
    // finish makes the index 3, equal to the size, and the level is complete.
    if (_currentTutorialStep == std::ssize(_steps)) {
        TinyPlayerData::SetTutorialLevelComplete(_levelsManagerService->CurrentLevelIndex(), true);
        DisposeTutorial();
        return;
    }
    TutorialElement& step = *_steps.at(_currentTutorialStep);
    _stepSubscriptions.Add(step.OnStepStarted.Subscribe(this, &TutorialService::OnStepStarted_Handler));
    _stepSubscriptions.Add(step.OnStepFinished.Subscribe(this, &TutorialService::OnStepFinished_Handler));
}

void TutorialService::CompleteCurrentTutorialStep()
{
    if (_tutorialScreen)
        _tutorialScreen->HideCurrent();
    DisarmCurrentStep();
}

void TutorialService::DisarmCurrentStep()
{
    _stepSubscriptions.Clear();
}

// Runs both on completion and on level removal, so it must also cope with a tutorial that is
// already cleared.
void TutorialService::DisposeTutorial()
{
    _spawnSubscriptions.Clear();
    if (IsHintShown())
        _tutorialScreen->HideCurrent();
    DisarmCurrentStep();
    _currentTutorialStep = 0;
    _steps.clear();
}

TutorialElement* TutorialService::CurrentStep() const
{
    const auto step = _steps.find(_currentTutorialStep);
    return step != _steps.end() ? step->second.Get() : nullptr;
}

bool TutorialService::IsHintShown() const
{
    return _tutorialScreen && _tutorialScreen->IsCurrentTutorialStepActive();
}

} // namespace game
