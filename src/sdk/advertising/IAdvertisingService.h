#pragma once

#include "sdk/core/Initializable.h"

#include <span>

namespace sdk {

class IEventAds;

/// One mediation, with a module for each kind of ad that it serves.
class IAdvertisingService : public virtual IInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string_view ServiceName() const = 0;
    virtual std::string ServiceVersion() const = 0;
    virtual std::span<IEventAds* const> SupportedAdsModules() const = 0;
    /// Opens the mediation's own check of its set-up.
    virtual void ValidateIntegration() = 0;
};

} // namespace sdk
