#pragma once

// The arena's five states. The interface hears their static events, and asks for gameplay and load through
// StateRequests.

#include "engine/core/Event.h"
#include "game/common/StateMachine.h"

namespace game {

class CrusherGameService;
class CrusherLevelsMangerService;
class CrusherRateUsService;
class ICoroutineRunnerService;
class ScreenService;

/// Passes straight on to loading.
class CrusherBootState : public IState {
public:
    explicit CrusherBootState(IStateMachine& stateMachine) : _stateMachine(stateMachine) {}
    void Enter() override;

private:
    IStateMachine& _stateMachine;
};

/// Brings the current arena up, and passes straight on to the menu.
class CrusherLoadGameState : public IState {
public:
    CrusherLoadGameState(IStateMachine& stateMachine, CrusherGameService& gameService,
                         ICoroutineRunnerService& coroutineRunner)
        : _stateMachine(stateMachine), _gameService(gameService), _coroutineRunner(coroutineRunner)
    {}
    void Enter() override;

private:
    IStateMachine& _stateMachine;
    CrusherGameService& _gameService;
    ICoroutineRunnerService& _coroutineRunner;
};

class CrusherMainMenuState : public IState {
public:
    static inline engine::Event<> OnEnterState;

    explicit CrusherMainMenuState(ScreenService& screenService) : _screenService(screenService) {}
    void Enter() override;
    void Exit() override;

private:
    ScreenService& _screenService;
};

/// The play in one arena, with the reports of its start and its completion.
class CrusherGameplayState : public engine::Object, public IState {
public:
    static inline engine::Event<> OnStateEnter;

    CrusherGameplayState(IStateMachine& stateMachine, CrusherLevelsMangerService& levelsMangerService,
                         CrusherGameService& gameService, CrusherRateUsService& rateUsService)
        : _stateMachine(stateMachine), _levelsMangerService(levelsMangerService), _gameService(gameService),
          _rateUsService(rateUsService)
    {}
    void Enter() override;
    void Exit() override;

private:
    void OnPlayerWin_Handler();
    void OnPlayerLose_Handler();

    IStateMachine& _stateMachine;
    CrusherLevelsMangerService& _levelsMangerService;
    CrusherGameService& _gameService;
    CrusherRateUsService& _rateUsService;
    engine::Subscriptions _subscriptions;
};

/// Only announces the outcome: the interstitial after a win belongs to the next-level popup.
class CrusherResultState : public IParametricState<bool> {
public:
    static inline engine::Event<> OnPlayerWin;
    static inline engine::Event<> OnPlayerLost;

    void Enter(bool isWon) override { (isWon ? OnPlayerWin : OnPlayerLost).Raise(); }
};

} // namespace game
