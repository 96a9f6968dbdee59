#pragma once

#include "sdk/core/Value.h"

/// Level events for the publisher's own analytics alone. An extra entry never replaces the level's number.
namespace sdk::OrvAnalyticsEvents {

void NotifyLevelStart(int value, const Parameters& extra = {});
void NotifyLevelCompleted(int value, bool completed, const Parameters& extra = {});

} // namespace sdk::OrvAnalyticsEvents
