#pragma once

#include "engine/core/Enum.h"

#include <memory>

namespace device {

ENGINE_ENUM(ReviewErrorCode, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

/// Permission to show the store's review sheet once.
struct ReviewTicket {
    int id = 0;
};

/// A call to the store, which is done in a later step.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::optional<ReviewTicket> ticket; ///< The result of a request that succeeded.
};

/// The store's in-app review. On this machine the calls are journalled and no sheet opens. They fail offline.
class ReviewManager {
public:
    /// Whether the store's services are present: the profile's `store_review`.
    static bool IsAvailable();

    /// Throws when they are not.
    ReviewManager();

    std::shared_ptr<const ReviewOperation> RequestReviewFlow();
    /// Fails for a ticket that was used before.
    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewTicket ticket);

private:
    std::vector<int> _unusedTickets;
    int _lastTicket = 0;
};

} // namespace device
