#pragma once

#include "engine/core/Enum.h"

#include <functional>

namespace sdk {

/// The kinds of ad. Settings combine them as flags.
ENGINE_ENUM(AdType, None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4);

constexpr AdType operator|(AdType a, AdType b)
{
    return static_cast<AdType>(static_cast<int>(a) | static_cast<int>(b));
}

/// `Skip` is a rewarded video closed without its reward; `Unknown` marks an event that has no result.
ENGINE_ENUM(AdActionResultType, Error = 0, Success = 1, Skip = 2, NoInternet = 3, NotAvailable = 4, Unknown = -1);

/// May be empty. It can be called at once or later, and more than once for one request.
using AdResultCallback = std::function<void(AdActionResultType)>;

} // namespace sdk
