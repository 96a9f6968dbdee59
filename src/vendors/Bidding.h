#pragma once

#include "engine/core/Enum.h"

#include <functional>

namespace vendors {

ENGINE_ENUM(BidKind, Banner, Video, StaticInterstitial);

struct BidRequest {
    BidKind kind = BidKind::Banner;
    std::string slotId;
    int width = 0; ///< Points; a static interstitial has no size.
    int height = 0;
};

struct BidError {
    int code = 0;
    std::string message;
};

/// The header bidder, whose bid for an ad unit is handed to the mediation to compete in its auction.
class IBidding {
public:
    virtual ~IBidding() = default;

    virtual std::string NativeVersion() const = 0;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void EnableLogging(bool isOn) = 0;
    virtual void UseGeoLocation(bool isOn) = 0;
    virtual void SetMRAIDPolicy(const std::string& policy) = 0;
    virtual void SetAdNetworkInfo(const std::string& network) = 0;
    virtual void SetMRAIDSupportedVersions(const std::vector<std::string>& versions) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsTestMode() const = 0;
    virtual bool IsLocationEnabled() const = 0;

    /// One of the two is called on the main thread, in a later step; or, at worst, neither.
    virtual void LoadAd(const BidRequest& request, std::function<void(const BidError&)> onFailure,
                        std::function<void(const std::string& bid)> onSuccess) = 0;
};

IBidding& Bidding();

} // namespace vendors
