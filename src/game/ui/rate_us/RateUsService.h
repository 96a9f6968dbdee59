#pragma once

#include "game/services/IService.h"
#include "game/ui/rate_us/Review.h"

namespace game {

class LevelsMangerService;
class ResourcesService;
class ScreenService;
struct RateUsSettings;

/// Decides after which won levels the player is asked for a rating, and holds the win back until they have answered.
class RateUsService final : public engine::Object, public IService {
public:
    RateUsService(ICoroutineRunnerService& coroutineRunner, LevelsMangerService& levelsMangerService,
                  ScreenService& screenService, ResourcesService& resourcesService);

    void Init() override {}
    void Dispose() override {}

    const RateUsSettings& Settings() const;
    bool IsNeedToShow() const;
    static bool IsPlayServicesAvailable() { return Review::IsStoreAvailable(); }
    /// Prepares the store's review ahead of the popup.
    void InitializeReview() { _review.Initialize(); }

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
    Review _review;
    engine::Action _onComplete;
};

} // namespace game
