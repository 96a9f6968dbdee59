#pragma once

#include "game/services/IService.h"
#include "game/ui/rate_us/Review.h"

namespace game {

class CrusherLevelsMangerService;

/// The arena's request for a rating: the store's review alone, in one arena.
class CrusherRateUsService final : public engine::Object, public IService {
public:
    static constexpr int RATE_US_LEVEL_INDEX = 4;

    CrusherRateUsService(ICoroutineRunnerService& coroutineRunner, CrusherLevelsMangerService& levelsMangerService);

    void Init() override {}
    void Dispose() override {}

    bool IsNeedToShow() const;
    static bool IsPlayServicesAvailable() { return Review::IsStoreAvailable(); }
    void InitializeReview() { _review.Initialize(); }
    /// `onCompleted` runs after the review, or at once when none is due.
    void ShowRateUs(engine::Action onCompleted);

private:
    engine::Ref<CrusherLevelsMangerService> _levelsMangerService;
    Review _review;
};

} // namespace game
