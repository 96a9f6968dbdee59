#pragma once

#include "sdk/advertising/applovin/AppLovinService.h"
#include "vendors/Bidding.h"

namespace sdk {

/// Asks the header bidder for one bid of each kind in a run, and hands the bid or the error to the mediation's ad
/// unit. A failure or a time-out never stops the load that waits for it.
class AmazonAdsAdapter final : public engine::Object, public IAppLovinCustomAdapter {
public:
    static constexpr const char* AmazonAdapterName = "Amazon Ad Marketplace";
    // In real seconds.
    static constexpr float BannerRequestTimeout = 10;
    static constexpr float InterRequestTimeout = 15;
    static constexpr float RewardRequestTimeout = 15;

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override;
    bool IsRequested(AdType adType) const override;
    /// For an interstitial it asks for a video and, failing that, for a static one.
    engine::Routine RequestAd(AdType adType, std::string adUnitId) override;

private:
    struct Bid;

    std::vector<std::shared_ptr<Bid>> PlanBids(AdType adType, const std::string& adUnitId) const;
    engine::Routine RequestBid(std::shared_ptr<Bid> bid);

    std::vector<AdType> _requestedTypes;
    bool _isInitialized = false;
};

} // namespace sdk
