/*
 * Plays the store's review service: a request hands out a numbered ticket, and a launch spends it.
 * Both outcomes are decided and journalled at once, but the caller sees them only when a posted
 * task fills in the operation.
 */
#include "device/StoreReview.h"

#include "device/Journal.h"
#include "device/Profile.h"
#include "device/Reachability.h"
#include "engine/core/MainThread.h"

namespace device {

namespace {

std::shared_ptr<const ReviewOperation> AnswerLater(const char* call, ReviewErrorCode error,
                                                   std::optional<ReviewTicket> ticket = {})
{
    Journal::Record("StoreReview", call, engine::NameOf(error));
    // The task holds its own share of the operation, so it can still write the result after the
    // caller has let go.
    auto operation = std::make_shared<ReviewOperation>();
    engine::MainThread::Post(engine::Owner::Forever(), [=] { *operation = {true, error, ticket}; });
    return operation;
}

} // namespace

bool ReviewManager::IsAvailable()
{
    return Profile::Current().storeReview;
}

ReviewManager::ReviewManager()
{
    if (!IsAvailable())
        throw std::runtime_error("The store's review service is not available");
}

std::shared_ptr<const ReviewOperation> ReviewManager::RequestReviewFlow()
{
    if (!IsOnline())
        return AnswerLater("request", ReviewErrorCode::ErrorRequestingFlow);
    _unusedTickets.push_back(++_lastTicket);
    return AnswerLater("request", ReviewErrorCode::NoError, ReviewTicket{_lastTicket});
}

std::shared_ptr<const ReviewOperation> ReviewManager::LaunchReviewFlow(ReviewTicket ticket)
{
    // The ticket is erased before the network is checked, so a launch that fails offline spends it
    // too.
    const bool canLaunch = std::erase(_unusedTickets, ticket.id) > 0 && IsOnline();
    return AnswerLater("launch", canLaunch ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow);
}

} // namespace device
