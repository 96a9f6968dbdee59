#pragma once

#include "game/ui/rate_us/RateUsServiceBase.h"

namespace game {

class CrusherLevelsMangerService;

/// The arena's request for a rating: the store's review alone, in one arena.
class CrusherRateUsService final : public RateUsServiceBase {
public:
    static constexpr int RATE_US_LEVEL_INDEX = 4;

    CrusherRateUsService(ICoroutineRunnerService& coroutineRunner, CrusherLevelsMangerService& levelsMangerService);

    bool IsNeedToShow() const;
    /// `onCompleted` runs after the review, or at once when none is due.
    void ShowRateUs(engine::Action onCompleted);

private:
    engine::Ref<CrusherLevelsMangerService> _levelsMangerService;
};

} // namespace game
