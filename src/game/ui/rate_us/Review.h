#pragma once

#include "engine/scene/Routine.h"

#include <memory>

namespace game {

class ICoroutineRunnerService;

/// The store's in-app review: a ticket is requested ahead of time and spent on one launch.
class Review final : public engine::Object {
public:
    explicit Review(ICoroutineRunnerService& coroutineRunner);
    ~Review() override;

    static bool IsStoreAvailable();

    /// Requests a ticket, unless a request or a launch is under way.
    void Initialize();
    /// Launches the review and then calls `action`, also without a ticket or after an error. During a launch the call
    /// is ignored.
    void ShowReview(engine::Action action);
    bool IsLaunching() const { return _launchReviewCoroutine.IsRunning(); }

private:
    struct Store;

    engine::Routine RequestReviewInfo();
    engine::Routine LaunchReview(engine::Action action);

    engine::Ref<ICoroutineRunnerService> _coroutineRunner;
    std::unique_ptr<Store> _store; ///< Null when the store's review manager could not be created.
    engine::RoutineHandle _requestInfoCoroutine;
    engine::RoutineHandle _launchReviewCoroutine;
};

} // namespace game
