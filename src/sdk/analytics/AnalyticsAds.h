/*
 * Splits ad reporting into separate interfaces, so that a vendor's object can implement just those
 * it has a use for, and joins them again in one service. A caller makes one call on
 * IAnalyticsAdsService, and the service repeats it to the listeners registered for that interface
 * and, for ad steps, for that kind of ad. The service implements the same interfaces as its
 * listeners, which is why registration has to tell the two apart.
 */
#pragma once

// What the advertising module reports, and the service that fans it out to the vendors.

#include "sdk/advertising/AdActionParams.h"
#include "sdk/analytics/Listeners.h"

#include <map>
#include <memory>

namespace sdk {

/// The steps of an ad's life.
class IAnalyticsAds {
public:
    virtual ~IAnalyticsAds() = default;

    // The steps are pure virtual, so a vendor has to write an empty body for a step it does not
    // report.
    virtual void SendAdRequested(IAdActionParams& params) = 0;
    virtual void SendAdLoaded(IAdActionParams& params) = 0;
    virtual void SendAdLoadFailed(IAdActionParams& params) = 0;
    virtual void SendAdTryShow(IAdActionParams& params) = 0;
    virtual void SendAdShow(IAdActionParams& params) = 0;
    virtual void SendAdShowFailed(IAdActionParams& params) = 0;
    // The game may ask again and again for the same ad, and the service forwards each call, so
    // thinning out the repeats is left to the listener.
    virtual void SendAdNeeded(IAdActionParams& params) = 0;
    virtual void SendAdFullyWatched(IAdActionParams& params) = 0;
    virtual void SendAdClosed(IAdActionParams& params) = 0;
    virtual void SendAdClicked(IAdActionParams& params) = 0;
    virtual void SendAdImpressionReceived(IAdActionParams& params) = 0;
};

// Kept apart from the ad steps because a mediation's start belongs to no kind of ad: these calls
// carry a name and no AdType.
class IAnalyticsAdMediations {
public:
    virtual ~IAnalyticsAdMediations() = default;

    virtual void SendMediationInit(std::string_view mediationName, std::string_view version) = 0;
    virtual void SendMediationInitSuccess(std::string_view mediationName) = 0;
    virtual void SendMediationInitFail(std::string_view mediationName) = 0;
};

/// One request of a header bidder.
struct CustomAdapterRequestAdData {
    std::string Mediation;
    std::string Adapter;
    // The type is qualified because the field has the same name and hides the type inside the
    // struct.
    sdk::AdType AdType = AdType::None;
    // Stays at -1 until the sender sets it; no measured time can be negative, so 0 remains a valid
    // answer time.
    float Time = -1; ///< Real seconds until the answer.
    int ErrorCode = 0;
    std::string ErrorMessage;
    Parameters Data;
};
using ICustomAdapterRequestAdData = const CustomAdapterRequestAdData;

// Optional for a mediation listener. There is no separate call to register it: the service finds
// it by a dynamic cast on the object given to AddAnalyticsAdMediations, so one object has to
// implement both interfaces to get these reports.
class IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual ~IAnalyticsAdMediationsWithCustomAdapters() = default;

    // The alias adds const, so the listeners are handed the same record one after another without
    // changing it for the next.
    virtual void SendCustomAdapterAdRequestStart(ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestSuccess(ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestFail(ICustomAdapterRequestAdData& data) = 0;
    virtual void SendCustomAdapterAdRequestTimeout(ICustomAdapterRequestAdData& data) = 0;
};

/// Bound only when both analytics and advertising are on. Registering an object twice, or an ads service, does nothing.
class IAnalyticsAdsService : public IAnalyticsAds,
                             public IAnalyticsAdMediations,
                             public IAnalyticsAdMediationsWithCustomAdapters {
public:
    virtual void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> mediations) = 0;
    // The kind decides which steps the object hears. An object that is to report both
    // interstitials and rewarded videos has to be added once for each.
    virtual void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> ads, AdType adType) = 0;
    /// How many interstitials or rewarded videos have been watched to the end on this installation.
    virtual int GetFullViewsCount(AdType adType) const = 0;
};

// Shares ownership of its listeners, so a vendor may drop its own pointer after registering.
class AnalyticsAdsService final : public IAnalyticsAdsService {
public:
    void AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> mediations) override;
    void AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> ads, AdType adType) override;
    int GetFullViewsCount(AdType adType) const override;

    // Taking the address of the interface's method keeps the call virtual, so each listener runs
    // its own override.
    void SendAdRequested(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdRequested, params); }
    void SendAdLoaded(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdLoaded, params); }
    void SendAdLoadFailed(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdLoadFailed, params); }
    void SendAdTryShow(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdTryShow, params); }
    void SendAdShow(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdShow, params); }
    void SendAdShowFailed(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdShowFailed, params); }
    void SendAdNeeded(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdNeeded, params); }
    /// Counts the view before the vendors hear of it.
    void SendAdFullyWatched(IAdActionParams& params) override;
    void SendAdClosed(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdClosed, params); }
    void SendAdClicked(IAdActionParams& params) override { Forward(&IAnalyticsAds::SendAdClicked, params); }
    void SendAdImpressionReceived(IAdActionParams& params) override;

    void SendMediationInit(std::string_view mediationName, std::string_view version) override;
    void SendMediationInitSuccess(std::string_view mediationName) override;
    void SendMediationInitFail(std::string_view mediationName) override;

    void SendCustomAdapterAdRequestStart(ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestSuccess(ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestFail(ICustomAdapterRequestAdData& data) override;
    void SendCustomAdapterAdRequestTimeout(ICustomAdapterRequestAdData& data) override;

private:
    using CustomAdapters = IAnalyticsAdMediationsWithCustomAdapters;

    // The common path of the ad steps: `step` says which method to call, and params.AdType says
    // whose listeners get it.
    void Forward(void (IAnalyticsAds::*step)(IAdActionParams&), IAdActionParams& params);

    // Listeners by kind of ad. Forward may add an empty entry, so a key here does not prove that a
    // vendor has registered.
    std::map<AdType, Listeners<IAnalyticsAds>> _analyticsAdsByAdType;
    Listeners<IAnalyticsAdMediations> _analyticsAdMediations;
    // Filled from the same objects as the list above, by casting them when they are added.
    Listeners<CustomAdapters> _analyticsAdMediationsWithCustomAdapters;
};

} // namespace sdk
