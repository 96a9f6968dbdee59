#pragma once

#include "game/ui/rate_us/RateUsServiceBase.h"

namespace game {

class LevelsMangerService;
class ResourcesService;
class ScreenService;
struct RateUsSettings;

/// Decides after which won levels the player is asked for a rating, and holds the win back until they have answered.
class RateUsService final : public RateUsServiceBase {
public:
    RateUsService(ICoroutineRunnerService& coroutineRunner, LevelsMangerService& levelsMangerService,
                  ScreenService& screenService, ResourcesService& resourcesService);

    const RateUsSettings& Settings() const;
    bool IsNeedToShow() const;

    /// Asks for a rating if that is due. `onCompleted` runs exactly once: when the popup or the review has ended,
    /// whichever comes first, or at once when nothing is shown.
    void ShowRateUsPopup(engine::Action onCompleted);
    void ShowReview();
    /// The popup has ended.
    void RaiseOnCompleteEvent();

private:
    void RunContinuation();

    engine::Ref<LevelsMangerService> _levelsMangerService;
    engine::Ref<ScreenService> _screenService;
    engine::Ref<ResourcesService> _resourcesService;
    engine::Action _onComplete;
};

} // namespace game
