/*
 * Requests Amazon bids for an ad unit and hands each answer to the mediation as a local extra
 * parameter of that unit. RequestAd lets a kind through once, plans its bids and tries them in
 * turn until one is won. Each bid is shared between the routine and the bidder's callbacks: Fail
 * and Win record the outcome in it, and RequestBid reads that outcome to choose what analytics is
 * told. Initialize sets the bidder up and does its work once.
 */
#include "sdk/advertising/applovin/AmazonAdsAdapter.h"

#include "engine/core/Time.h"
#include "sdk/analytics/AnalyticsAds.h"
#include "sdk/core/Halvoren.h"
#include "sdk/platform/CoroutineRunner.h"
#include "sdk/settings/Settings.h"

#include <fmt/format.h>

namespace sdk {

using vendors::Bidding;
using vendors::BidKind;
using vendors::BidRequest;

namespace {

constexpr const char* ERROR_PARAMETER = "amazon_ad_error";
constexpr const char* RESPONSE_PARAMETER = "amazon_ad_response";

void Log(LogLevel level, const std::string& text)
{
    Halvoren::GetLogger().Log(level, "AmazonAdsAdapter: " + text);
}

// Rewarded and interstitial videos differ only in their slot; both ask for the same 320 by 480
// size.
BidRequest VideoRequest(const PlatformSpecificStringSetting& slot)
{
    return {BidKind::Video, slot.CurrentPlatformValue(), 320, 480};
}

} // namespace

/// Shared with the bidder's callbacks, since an answer can come after the time-out.
struct AmazonAdsAdapter::Bid {
    // PlanBids fills the first five fields by position, so their order must match its initialiser.
    // The outcome fields after them start as neither failed nor won.
    AdType adType;
    std::string adUnitId;
    BidRequest request;
    float timeout;
    std::string type; ///< Tells the two interstitial requests apart in analytics.
    std::optional<vendors::BidError> error;
    bool isWon = false;

    // Used in the log alone. The type is empty for banners and rewarded videos, so their tag is
    // just the name of the kind.
    std::string Tag() const { return engine::NameOf(adType) + type; }

    void SetParameter(const char* key, const std::optional<std::string>& value) const
    {
        vendors::Mediation().SetLocalExtraParameter(FormatOf(adType), adUnitId, key, value);
    }

    void Fail(const vendors::BidError& failure)
    {
        // A failure with code 3 and message "No fill" becomes "Code: 3 Message: No fill", both in
        // the log and in the parameter given to the mediation.
        const std::string description = fmt::format("Code: {} Message: {}", failure.code, failure.message);
        Log(LogLevel::Warning, fmt::format("{}: Failed to request ad: {}", Tag(), description));
        error = failure;
        SetParameter(ERROR_PARAMETER, description);
    }

    void Win(const std::string& response)
    {
        Log(LogLevel::Info, Tag() + ": Request succeed.");
        isWon = true;
        // Replaces with no value the error that an earlier bid for the same ad unit, such as Video
        // before Static, may have stored.
        SetParameter(ERROR_PARAMETER, std::nullopt);
        SetParameter(RESPONSE_PARAMETER, response);
    }

    CustomAdapterRequestAdData GetRequestAdData(double seconds) const
    {
        // Without an error the code is 0 and the message empty, so a time-out is told by the
        // analytics call that is chosen, not by this data.
        return {.Mediation = std::string(HalvorenConstants::AppLovinServiceName),
                .Adapter = AmazonAdapterName,
                .AdType = adType,
                .Time = static_cast<float>(seconds),
                .ErrorCode = error ? error->code : 0,
                .ErrorMessage = error ? error->message : "",
                .Data = type.empty() ? Parameters() : Parameters{{"type", type}}};
    }
};

void AmazonAdsAdapter::Initialize()
{
    // The flag is set before the work starts, so a second call returns at once.
    if (std::exchange(_isInitialized, true))
        return;
    Log(LogLevel::Info, "Initializing started.");
    Bidding().Initialize(Resolve<AmazonSettings>()->AppId.CurrentPlatformValue());
    Bidding().EnableLogging(Resolve<LoggingSettings>()->IsExternalSdkInfoLogEnabled());
    Bidding().UseGeoLocation(false);
    Bidding().SetMRAIDPolicy("Custom");
    Bidding().SetAdNetworkInfo("MAX");
    Bidding().SetMRAIDSupportedVersions({"1.0", "2.0", "3.0"});
    Log(LogLevel::Info,
        fmt::format("Amazon is initialized: {}, test mode: {}, is get location enabled {}",
                    Value(Bidding().IsInitialized()).ToString(), Value(Bidding().IsTestMode()).ToString(),
                    Value(Bidding().IsLocationEnabled()).ToString()));
}

bool AmazonAdsAdapter::IsRequested(AdType adType) const
{
    return std::ranges::count(_requestedTypes, adType) > 0;
}

// The id is taken by value because the routine suspends, and a reference to the caller's string
// might not last until it resumes.
engine::Routine AmazonAdsAdapter::RequestAd(AdType adType, std::string adUnitId)
{
    if (IsRequested(adType))
        co_return;
    // Recorded before the first suspension, so a second call for this kind returns at once even
    // while bids are pending. A failure or time-out does not remove the record.
    _requestedTypes.push_back(adType);
    const std::vector<std::shared_ptr<Bid>> bids = PlanBids(adType, adUnitId);
    for (const std::shared_ptr<Bid>& bid : bids) {
        co_await RequestBid(bid);
        // The first win ends the round. For interstitials the static request is made only if the
        // video has not won by the time its wait is over.
        if (bid->isWon)
            break;
    }
}

std::vector<std::shared_ptr<AmazonAdsAdapter::Bid>> AmazonAdsAdapter::PlanBids(AdType adType,
                                                                               const std::string& adUnitId) const
{
    const AmazonSettings& slots = *Resolve<AmazonSettings>();
    const auto bid = [&](BidRequest request, float timeout, std::string type = {}) {
        return std::make_shared<Bid>(Bid{adType, adUnitId, std::move(request), timeout, std::move(type)});
    };
    switch (adType) {
    case AdType::Banner:
        return {bid({BidKind::Banner, slots.BannerSlotId.CurrentPlatformValue(), 320, 50}, BannerRequestTimeout)};
    case AdType::RewardedVideo: return {bid(VideoRequest(slots.RewardSlotId), RewardRequestTimeout)};
    case AdType::Interstitial:
        // The order is the order of preference, as RequestAd goes through the list from the front.
        return {bid(VideoRequest(slots.InterVideoSlotId), InterRequestTimeout, "Video"),
                bid({BidKind::StaticInterstitial, slots.InterStaticSlotId.CurrentPlatformValue()}, InterRequestTimeout,
                    "Static")};
    // An empty plan leaves RequestAd with nothing to request.
    default: Log(LogLevel::Error, "Unsupported AdType: " + engine::NameOf(adType)); return {};
    }
}

engine::Routine AmazonAdsAdapter::RequestBid(std::shared_ptr<Bid> bid)
{
    Log(LogLevel::Info, fmt::format("Start {} request", bid->Tag()));
    const double startTime = engine::Time::UnscaledNow();
    IAnalyticsAdsService* analytics = Resolve<IAnalyticsAdsService>();
    // The start is reported before LoadAd, with -1 in place of a duration that does not exist yet.
    if (analytics)
        analytics->SendCustomAdapterAdRequestStart(bid->GetRequestAdData(-1));
    // Each bound callback holds its own share of the bid, so an answer that comes after this
    // routine has ended still finds it alive, and still sets the mediation's parameters.
    Bidding().LoadAd(bid->request, std::bind_front(&Bid::Fail, bid), std::bind_front(&Bid::Win, bid));

    const std::function<bool()> isAnswered = [&bid] { return bid->error || bid->isWon; };
    co_await EngineRoutinesUtility::WaitWhile(isAnswered, bid->timeout);

    // Analytics is optional: without it the bid is made and awaited just the same, and only the
    // reports are left out.
    if (!analytics)
        co_return;
    // The time covers the request and the wait: a start at 10.0 and an end at 12.5 report 2.5
    // seconds.
    const CustomAdapterRequestAdData data = bid->GetRequestAdData(engine::Time::UnscaledNow() - startTime);
    // One report is sent per bid, from its state at this moment. With neither an error nor a win
    // it is a time-out, and a later answer does not change what was reported.
    if (bid->error)
        analytics->SendCustomAdapterAdRequestFail(data);
    else if (bid->isWon)
        analytics->SendCustomAdapterAdRequestSuccess(data);
    else
        analytics->SendCustomAdapterAdRequestTimeout(data);
}

} // namespace sdk
