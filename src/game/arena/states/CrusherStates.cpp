/*
 * Carries the arena from boot through loading to the menu, and from gameplay to its result. Boot
 * and load pass on within Enter, whereas the menu waits for a request from outside. Gameplay
 * listens to the game service for a win or a loss, and reports level starts and wins to analytics.
 */
#include "game/arena/states/CrusherStates.h"

#include "game/arena/level/CrusherGameService.h"
#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/arena/ui/CrusherRateUsService.h"
#include "game/common/CustomDebug.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"
#include "game/services/screens/ScreenService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/widgets/UIGemsDataView.h"

namespace game {

void CrusherBootState::Enter()
{
    _stateMachine.EnterState<CrusherLoadGameState>();
}

void CrusherLoadGameState::Enter()
{
    // The runner is shared, so its old routines are stopped before the new arena loads and can't
    // act on it.
    _coroutineRunner.StopAllCoroutines();
    _gameService.LoadGame();
    _stateMachine.EnterState<CrusherMainMenuState>();
}

void CrusherMainMenuState::Enter()
{
    UICoinDataView::Instance()->Show();
    UIGemsDataView::Instance()->Show();
    OnEnterState.Raise();
}

void CrusherMainMenuState::Exit()
{
    // The coin and gem views stay up for play; the gameplay state hides them on its exit.
    _screenService.HidePopup(UIPopupType::CRUSHER_UPGRADES);
}

void CrusherGameplayState::Enter()
{
    // Subscribed before StartGame, so that an outcome raised during the start is not missed.
    _subscriptions.Add(_gameService.OnPlayerWin.Subscribe(this, &CrusherGameplayState::OnPlayerWin_Handler));
    _subscriptions.Add(_gameService.OnPlayerLose.Subscribe(this, &CrusherGameplayState::OnPlayerLose_Handler));
    _gameService.StartGame();

    // Despite its name, the stored level is the last whose start was reported.
    const int index = _levelsMangerService.CurrentLevelIndex();
    // Reports a level once across retries: with 2 stored and index 3, level 4 is reported and 3
    // stored; after a loss the two match and nothing is sent.
    if (TinyPlayerData::LastCompletedMetaLevel() != index) {
        HalvorenSDKExtensions::NotifyMetaLevelStarted(index + 1);
        CustomDebug::Log("Fire event crusher level started: {}", index + 1);
        TinyPlayerData::SetLastCompletedMetaLevel(index);
    }

    OnStateEnter.Raise();
    if (_rateUsService.IsNeedToShow())
        _rateUsService.InitializeReview();
}

void CrusherGameplayState::Exit()
{
    _gameService.StopGame();
    _subscriptions.Clear();
    UICoinDataView::Instance()->Hide();
    UIGemsDataView::Instance()->Hide();
}

void CrusherGameplayState::OnPlayerWin_Handler()
{
    _stateMachine.EnterState<CrusherResultState>(LEVEL_WON);
    const int levelNumber = _levelsMangerService.CurrentLevelIndex() + 1;
    HalvorenSDKExtensions::NotifyMetaLevelCompleted(levelNumber);
    CustomDebug::Log("Fire event crusher level completed: {}", levelNumber);
    // Comes last, because the number reported above must be that of the arena just won: index 2 is
    // reported as 3.
    _levelsMangerService.IncreaseLevelIndex();
}

void CrusherGameplayState::OnPlayerLose_Handler()
{
    // The level index stays as it is, and no completion is reported.
    _stateMachine.EnterState<CrusherResultState>(LEVEL_LOST);
}

} // namespace game
