/*
 * Asks for a rating by popup when the settings and the stored player data say it is due, and
 * otherwise lets the caller go on at once. The caller's continuation waits in _onComplete until
 * the popup or the review reports its end. UIStateListner::LockAppOpenInter is set when the popup
 * is shown and stays set while a review launch is still running.
 */
#include "game/ui/rate_us/RateUsService.h"

#include "game/config/GameConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/run/level/LevelsMangerService.h"
#include "game/services/ResourcesService.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/screens/UIStateListner.h"

namespace game {

RateUsService::RateUsService(ICoroutineRunnerService& coroutineRunner, LevelsMangerService& levelsMangerService,
                             ScreenService& screenService, ResourcesService& resourcesService)
    : RateUsServiceBase(coroutineRunner), _levelsMangerService(levelsMangerService), _screenService(screenService),
      _resourcesService(resourcesService)
{}

const RateUsSettings& RateUsService::Settings() const
{
    return _resourcesService->GetGameConfig().OffersSettings.RateUsSettings;
}

bool RateUsService::IsNeedToShow() const
{
    const RateUsSettings& settings = Settings();
    const int showCount = TinyPlayerData::RateUsShowCount();
    // Each showing moves the due level on. With ShowRateUsOnLevel 5 and a period of 10, the first
    // popup is due at level index 4 and the next at index 14.
    const int dueLevel = settings.ShowRateUsOnLevel + showCount * settings.ShowRateUsPeriodAfterClose;
    return _levelsMangerService->CurrentLevelIndex() + 1 == dueLevel && showCount < settings.MaxShowCount &&
           TinyPlayerData::RateUsRate() == 0 && !TinyPlayerData::IsRateUsShowed();
}

void RateUsService::ShowRateUsPopup(engine::Action onCompleted)
{
    _onComplete = std::move(onCompleted);
    if (!IsPlayServicesAvailable() || !IsNeedToShow()) {
        RunContinuation();
        return;
    }
    UIStateListner::LockAppOpenInter = true;
    _screenService->ShowPopup(UIPopupType::RATE_US);
    TinyPlayerData::SetRateUsShowCount(TinyPlayerData::RateUsShowCount() + 1);
}

void RateUsService::ShowReview()
{
    GetReview().ShowReview(engine::Bind(this, [this] {
        TinyPlayerData::SetIsRateUsShowed(true);
        RaiseOnCompleteEvent();
    }));
}

void RateUsService::RaiseOnCompleteEvent()
{
    // The review's callback comes here too. Review clears its launch handle before that call, so
    // the lock held during the launch is released then.
    RunContinuation();
    // Coming back from the store's sheet is no reason for an ad either.
    if (!GetReview().IsLaunching())
        UIStateListner::LockAppOpenInter = false;
}

void RateUsService::RunContinuation()
{
    // The member is emptied before the call, so the second of two endings finds nothing to run,
    // and the continuation may store a new one.
    if (const engine::Action onComplete = std::exchange(_onComplete, nullptr))
        onComplete();
}

} // namespace game
