#pragma once

// The running mode's five states. The interface hears their static events, and asks for gameplay and load through
// StateRequests.

#include "engine/core/Event.h"
#include "game/common/StateMachine.h"

namespace game {

class AdsService;
class AnzuAdsService;
class GameService;
class ICoroutineRunnerService;
class LevelsMangerService;
class PushNotificationService;
class RateUsService;
class ResourcesService;
class ScreenService;

/// Passes straight on to loading.
class BootState : public IState {
public:
    BootState(IStateMachine& stateMachine, PushNotificationService& pushNotificationService);

    void Enter() override;

private:
    IStateMachine& _stateMachine;
    PushNotificationService& _pushNotificationService;
};

/// Brings the current level and the player up, and passes straight on to the menu.
class LoadGameState : public IState {
public:
    LoadGameState(IStateMachine& stateMachine, GameService& gameService, ResourcesService& resourcesService,
                  AdsService& adsService, LevelsMangerService& levelsMangerService,
                  ICoroutineRunnerService& coroutineRunner, PushNotificationService& pushNotificationService);

    void Enter() override;

private:
    void EnableAdsIfShould();

    IStateMachine& _stateMachine;
    GameService& _gameService;
    ResourcesService& _resourcesService;
    AdsService& _adsService;
    LevelsMangerService& _levelsMangerService;
    ICoroutineRunnerService& _coroutineRunner;
    PushNotificationService& _pushNotificationService;
};

class MainMenuState : public IState {
public:
    static inline engine::Event<> OnEnterState;

    explicit MainMenuState(ScreenService& screenService) : _screenService(screenService) {}

    void Enter() override { OnEnterState.Raise(); }
    void Exit() override;

private:
    ScreenService& _screenService;
};

/// One run of a level, from its start to its outcome, with the reports of both.
class GameplayState : public engine::Object, public IState {
public:
    static inline engine::Event<> OnStateEnter;

    GameplayState(IStateMachine& stateMachine, LevelsMangerService& levelsMangerService, GameService& gameService,
                  RateUsService& rateUsService, AnzuAdsService& anzuAdsService);

    void Enter() override;
    void Exit() override;

private:
    void UnsubscribeFromOutcome();
    int LevelNumber() const;
    void OnPlayerLose_Handler();
    void OnPlayerWin_Handler();
    void CompleteLevel();

    IStateMachine& _stateMachine;
    LevelsMangerService& _levelsMangerService;
    GameService& _gameService;
    RateUsService& _rateUsService;
    AnzuAdsService& _anzuAdsService;
    engine::Subscriptions _subscriptions;
};

/// Announces the outcome, after an interstitial when one is due.
class ResultState : public engine::Object, public IParametricState<bool> {
public:
    static inline engine::Event<> OnPlayerWin;
    static inline engine::Event<> OnPlayerLost;

    explicit ResultState(AdsService& adsService) : _adsService(adsService) {}

    void Enter(bool isWon) override;

private:
    static void HandleEndGame(bool isWon);

    AdsService& _adsService;
};

} // namespace game
