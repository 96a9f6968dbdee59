/*
 * Passes ad and mediation reports on to the registered vendors and keeps a stored count of fully
 * watched ads. Ad steps go through Forward, which picks the listeners by the kind of ad in the
 * params, while mediation reports go to a list that does not depend on the kind. Custom adapter
 * reports reach those registered mediation objects that also implement the custom adapter
 * interface.
 */
#include "sdk/analytics/AnalyticsAds.h"

#include "engine/storage/Preferences.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

namespace sdk {

namespace {

/// Null for a kind whose views are not counted.
const char* WatchedCountKey(AdType adType)
{
    // The strings name the stored counts, so changing one abandons the counts already kept on
    // installations.
    switch (adType) {
    case AdType::Interstitial: return "Halvoren.InterstitialVideoCount";
    case AdType::RewardedVideo: return "Halvoren.RewardedVideoCount";
    default: return nullptr;
    }
}

} // namespace

void AnalyticsAdsService::AddAnalyticsAdMediations(std::shared_ptr<IAnalyticsAdMediations> mediations)
{
    // An ads service in its own list would end up calling itself without end.
    if (dynamic_cast<IAnalyticsAdsService*>(mediations.get()))
        return;
    // The cast has to come before the move below, which leaves `mediations` empty.
    _analyticsAdMediationsWithCustomAdapters.Add(std::dynamic_pointer_cast<CustomAdapters>(mediations));
    _analyticsAdMediations.Add(std::move(mediations));
}

void AnalyticsAdsService::AddAnalyticsAds(std::shared_ptr<IAnalyticsAds> ads, AdType adType)
{
    if (!dynamic_cast<IAnalyticsAdsService*>(ads.get()))
        _analyticsAdsByAdType[adType].Add(std::move(ads));
}

int AnalyticsAdsService::GetFullViewsCount(AdType adType) const
{
    if (const char* key = WatchedCountKey(adType))
        return engine::Preferences::GetInt(key);
    // A banner, for example, has no key, so asking for its views logs an error and gives 0.
    Halvoren::GetLogger().LogError("Counting full AdType(" + engine::NameOf(adType) + ") views not implemented");
    return 0;
}

void AnalyticsAdsService::Forward(void (IAnalyticsAds::*step)(IAdActionParams&), IAdActionParams& params)
{
    // For a kind without a vendor, operator[] creates an empty list, so the report goes nowhere.
    _analyticsAdsByAdType[params.AdType].Call(step, params);
}

void AnalyticsAdsService::SendAdFullyWatched(IAdActionParams& params)
{
    // With 4 views stored, a vendor that asks GetFullViewsCount during the call below already gets
    // 5. Adding 1u makes the sum unsigned, so a count at INT_MAX turns negative instead of
    // overflowing a signed int, which is undefined behaviour.
    if (const char* key = WatchedCountKey(params.AdType))
        engine::Preferences::SetInt(key, static_cast<int>(engine::Preferences::GetInt(key) + 1u));
    Forward(&IAnalyticsAds::SendAdFullyWatched, params);
}

void AnalyticsAdsService::SendAdImpressionReceived(IAdActionParams& params)
{
    Forward(&IAnalyticsAds::SendAdImpressionReceived, params);
}

void AnalyticsAdsService::SendMediationInit(std::string_view mediationName, std::string_view version)
{
    _analyticsAdMediations.Call(&IAnalyticsAdMediations::SendMediationInit, mediationName, version);
}

void AnalyticsAdsService::SendMediationInitSuccess(std::string_view mediationName)
{
    _analyticsAdMediations.Call(&IAnalyticsAdMediations::SendMediationInitSuccess, mediationName);
}

void AnalyticsAdsService::SendMediationInitFail(std::string_view mediationName)
{
    _analyticsAdMediations.Call(&IAnalyticsAdMediations::SendMediationInitFail, mediationName);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestStart(ICustomAdapterRequestAdData& data)
{
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestStart, data);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestSuccess(ICustomAdapterRequestAdData& data)
{
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestSuccess, data);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestFail(ICustomAdapterRequestAdData& data)
{
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestFail, data);
}

void AnalyticsAdsService::SendCustomAdapterAdRequestTimeout(ICustomAdapterRequestAdData& data)
{
    _analyticsAdMediationsWithCustomAdapters.Call(&CustomAdapters::SendCustomAdapterAdRequestTimeout, data);
}

} // namespace sdk
