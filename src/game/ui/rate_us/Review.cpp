/*
 * Runs the store's review as two coroutines, one fetching a ticket and one spending it. Initialize
 * creates the store objects and starts the request. ShowReview may come while that request is
 * pending, because the launch first waits for it. The ticket in _store is the only thing passed
 * between the two.
 */
#include "game/ui/rate_us/Review.h"

#include "device/StoreReview.h"
#include "engine/core/Log.h"
#include "game/hub/ICoroutineRunnerService.h"

namespace game {

using device::ReviewErrorCode;
using engine::Log;

struct Review::Store {
    device::ReviewManager reviewManager;
    std::optional<device::ReviewTicket> playReviewInfo;
};

Review::Review(ICoroutineRunnerService& coroutineRunner) : _coroutineRunner(coroutineRunner) {}

Review::~Review() = default;

bool Review::IsStoreAvailable()
{
    return device::ReviewManager::IsAvailable();
}

void Review::Initialize()
{
    try {
        // An existing store is kept, so a ticket already received survives a repeated call.
        if (!_store)
            _store = std::make_unique<Store>();
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return;
    }
    if (!_requestInfoCoroutine && !_launchReviewCoroutine)
        _requestInfoCoroutine = _coroutineRunner->StartCoroutine(RequestReviewInfo());
}

void Review::ShowReview(engine::Action action)
{
    if (!_launchReviewCoroutine)
        _launchReviewCoroutine = _coroutineRunner->StartCoroutine(LaunchReview(std::move(action)));
}

engine::Routine Review::RequestReviewInfo()
{
    const auto request = _store->reviewManager.RequestReviewFlow();
    co_await engine::Until([&] { return request->isDone; });
    if (request->error != ReviewErrorCode::NoError)
        Log::Error("RequestReviewInfo error: {}", engine::NameOf(request->error));
    else
        _store->playReviewInfo = request->ticket;
}

engine::Routine Review::LaunchReview(engine::Action action)
{
    co_await _requestInfoCoroutine;
    // Without a store or a ticket the launch is skipped, but the action below still runs, so the
    // caller is not left waiting.
    if (_store && _store->playReviewInfo) {
        const auto launch = _store->reviewManager.LaunchReviewFlow(*_store->playReviewInfo);
        co_await engine::Until([&] { return launch->isDone; });
        // The ticket is dropped after a failed launch as well. Another review needs a new
        // Initialize.
        _store->playReviewInfo.reset();
        if (launch->error != ReviewErrorCode::NoError)
            Log::Error("LaunchReview error: {}", engine::NameOf(launch->error));
    }
    // Cleared before the action, which asks IsLaunching and may start another launch.
    _launchReviewCoroutine = {};
    action();
}

} // namespace game
