#pragma once

namespace sdk {

/// An ad network that must be started, with limited data use, before the mediation is.
class IFacebookAdsAdapter {
public:
    virtual ~IFacebookAdsAdapter() = default;

    virtual void SetDataProcessingOptions() = 0;
    /// Only the first call counts.
    virtual void Initialize() = 0;
};

} // namespace sdk
