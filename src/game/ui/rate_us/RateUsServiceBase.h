#pragma once

#include "game/hub/IService.h"
#include "game/ui/rate_us/Review.h"

namespace game {

/// What both modes' requests for a rating share: the store's review, prepared ahead and launched once.
class RateUsServiceBase : public engine::Object, public IService {
public:
    void Init() override {}
    void Dispose() override {}

    static bool IsPlayServicesAvailable() { return Review::IsStoreAvailable(); }
    /// Prepares the store's review ahead of the request.
    void InitializeReview() { _review.Initialize(); }

protected:
    explicit RateUsServiceBase(ICoroutineRunnerService& coroutineRunner) : _review(coroutineRunner) {}

    Review& GetReview() { return _review; }
    const Review& GetReview() const { return _review; }

private:
    Review _review;
};

} // namespace game
