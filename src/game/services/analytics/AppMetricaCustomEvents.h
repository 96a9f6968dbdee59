#pragma once

#include "sdk/core/Value.h"

/// The interface's events for AppMetrica.
namespace game::AppMetricaCustomEvents {

/// A rewarded button has passed its gate.
void NotifyRewardedClick(const std::string& placement);
void ReportEvent(const std::string& message, const sdk::Parameters& properties = {});

} // namespace game::AppMetricaCustomEvents
