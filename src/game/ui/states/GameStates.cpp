/*
 * Carries the running mode from boot to an announced result. BootState and LoadGameState move on
 * from within their own Enter, while MainMenuState and ResultState announce themselves by events
 * and leave the next step to others. GameplayState ends when the game service reports a win or a
 * loss; a win first passes through the rate-us popup.
 */
#include "game/ui/states/GameStates.h"

#include "game/common/Constants.h"
#include "game/config/GameConfig.h"
#include "game/hub/ICoroutineRunnerService.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/balloons/AnzuAdsService.h"
#include "game/run/level/GameService.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/AdsService.h"
#include "game/services/IInputService.h"
#include "game/services/PushNotificationService.h"
#include "game/services/ResourcesService.h"
#include "game/services/analytics/HalvorenSDKExtensions.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/rate_us/RateUsService.h"
#include "sdk/analytics/CommonEvents.h"

namespace game {

using sdk::CommonEvents;

BootState::BootState(IStateMachine& stateMachine, PushNotificationService& pushNotificationService)
    : _stateMachine(stateMachine), _pushNotificationService(pushNotificationService)
{}

void BootState::Enter()
{
    _pushNotificationService.TrySendAnalytics();
    _stateMachine.EnterState<LoadGameState>();
}

LoadGameState::LoadGameState(IStateMachine& stateMachine, GameService& gameService, ResourcesService& resourcesService,
                             AdsService& adsService, LevelsMangerService& levelsMangerService,
                             ICoroutineRunnerService& coroutineRunner, PushNotificationService& pushNotificationService)
    : _stateMachine(stateMachine), _gameService(gameService), _resourcesService(resourcesService),
      _adsService(adsService), _levelsMangerService(levelsMangerService), _coroutineRunner(coroutineRunner),
      _pushNotificationService(pushNotificationService)
{}

void LoadGameState::Enter()
{
    // Comes before LoadGame, so that it cannot stop a coroutine that the loading starts.
    _coroutineRunner.StopAllCoroutines();
    _gameService.LoadGame();
    _pushNotificationService.SetNotifications();
    EnableAdsIfShould();
    _stateMachine.EnterState<MainMenuState>();
}

void LoadGameState::EnableAdsIfShould()
{
    // The threshold is compared with the zero-based index: a value of 3 turns ads on from index 3,
    // which the reports call level 4.
    const int threshold = _resourcesService.GetGameConfig().AdsConfig.EnableAdsInCoreAfterLevelIndex;
    const bool shouldBeActive = _levelsMangerService.CurrentLevelIndex() >= threshold;
    // Load is entered again for later levels, so the service is touched only when its state has to
    // change.
    if (shouldBeActive == _adsService.IsActive())
        return;
    if (shouldBeActive)
        _adsService.Enable();
    else
        _adsService.Disable();
}

void MainMenuState::Exit()
{
    _screenService.HideCurrentPanel();
}

GameplayState::GameplayState(IStateMachine& stateMachine, LevelsMangerService& levelsMangerService,
                             GameService& gameService, RateUsService& rateUsService, AnzuAdsService& anzuAdsService)
    : _stateMachine(stateMachine), _levelsMangerService(levelsMangerService), _gameService(gameService),
      _rateUsService(rateUsService), _anzuAdsService(anzuAdsService)
{}

void GameplayState::Enter()
{
    // Subscribed before StartGame, so that an outcome raised during the start is not missed.
    _subscriptions.Add(_gameService.OnPlayerWin.Subscribe(this, &GameplayState::OnPlayerWin_Handler));
    _subscriptions.Add(_gameService.OnPlayerLose.Subscribe(this, &GameplayState::OnPlayerLose_Handler));
    _gameService.StartGame();
    CommonEvents::NotifyLevelStart(LevelNumber(), std::to_string(LevelNumber()));
    _anzuAdsService.Enable();
    OnStateEnter.Raise();
    // Prepares the review at the start of the level, ahead of the popup that follows a win.
    if (_rateUsService.IsNeedToShow())
        _rateUsService.InitializeReview();
}

void GameplayState::Exit()
{
    _gameService.StopGame();
    _anzuAdsService.Disable();
    _anzuAdsService.DisableFinishBalloon();
    _anzuAdsService.ResetBalloon();
    _anzuAdsService.ResetFinishBalloon();
    // After a win the subscriptions are already gone; after a loss this drops them, so that the
    // next Enter does not leave each handler subscribed twice.
    UnsubscribeFromOutcome();
}

void GameplayState::UnsubscribeFromOutcome()
{
    _subscriptions.Clear();
}

int GameplayState::LevelNumber() const
{
    return _levelsMangerService.CurrentLevelIndex() + 1;
}

void GameplayState::OnPlayerLose_Handler()
{
    // Nothing here raises the level index on a loss, so the number read after the change of state
    // is still that of the lost level.
    _stateMachine.EnterState<ResultState>(LEVEL_LOST);
    CommonEvents::NotifyLevelCompleted(LevelNumber(), std::to_string(LevelNumber()), LEVEL_LOST);
}

void GameplayState::OnPlayerWin_Handler()
{
    // The state lasts while the rate-us popup is up, but the level has had its outcome.
    UnsubscribeFromOutcome();
    HalvorenSDKExtensions::NotifyLevelAchieved(LevelNumber(), TinyPlayerData::Coins());
    // The state is left only through this callback: until CompleteLevel runs, the level is neither
    // reported as completed nor counted.
    _rateUsService.ShowRateUsPopup(engine::Bind(this, &GameplayState::CompleteLevel));
}

void GameplayState::CompleteLevel()
{
    // Reported before the index grows, since LevelNumber reads it: at index 4 this reports level
    // 5, and one line later it would report 6.
    CommonEvents::NotifyLevelCompleted(LevelNumber(), std::to_string(LevelNumber()), LEVEL_WON);
    _levelsMangerService.IncreaseLevelIndex();
    _stateMachine.EnterState<ResultState>(LEVEL_WON);
}

void ResultState::Enter(bool isWon)
{
    Service<IInputService>().ReleaseInput();
    const std::string placement =
        isWon ? Constants::Placements::Inter::COMPLETE_PANEL : Constants::Placements::Inter::RESTART_GAME;
    // Holds the outcome by value, since the ad may call it after Enter has returned. Both branches
    // below hand over or run this same action.
    const engine::Action endGame = [isWon] { HandleEndGame(isWon); };
    if (_adsService.IsCanShowInterstitial(placement))
        _adsService.ShowInterstitial(placement, WarningPanelType::TimerPanel, endGame, PreviousPanel::Hide);
    else
        endGame();
}

void ResultState::HandleEndGame(bool isWon)
{
    (isWon ? OnPlayerWin : OnPlayerLost).Raise();
}

} // namespace game
