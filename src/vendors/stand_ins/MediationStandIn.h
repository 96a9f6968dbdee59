#pragma once

// What the mediation's stand-in has on the screen, for tests and tools.

#include "vendors/Mediation.h"

namespace vendors {

std::optional<AdFormat> ShowingFullScreenAd();
bool IsBannerShowing();

} // namespace vendors
