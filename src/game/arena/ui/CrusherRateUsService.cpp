/*
 * Shows the store's review in one arena until it has been shown once, and runs the caller's
 * callback either way.
 */
#include "game/arena/ui/CrusherRateUsService.h"

#include "game/arena/level/CrusherLevelsMangerService.h"
#include "game/player/TinyPlayerData.h"

namespace game {

CrusherRateUsService::CrusherRateUsService(ICoroutineRunnerService& coroutineRunner,
                                           CrusherLevelsMangerService& levelsMangerService)
    : RateUsServiceBase(coroutineRunner), _levelsMangerService(levelsMangerService)
{}

bool CrusherRateUsService::IsNeedToShow() const
{
    return !TinyPlayerData::IsRateUsShowed() && _levelsMangerService->CurrentLevelIndex() == RATE_US_LEVEL_INDEX;
}

void CrusherRateUsService::ShowRateUs(engine::Action onCompleted)
{
    // This path leaves the showed flag unset, so a later call can still bring up the review.
    if (!IsPlayServicesAvailable() || !IsNeedToShow()) {
        onCompleted();
        return;
    }
    GetReview().ShowReview([onCompleted = std::move(onCompleted)] {
        // Set only when the review calls back, before the caller goes on.
        TinyPlayerData::SetIsRateUsShowed(true);
        onCompleted();
    });
}

} // namespace game
