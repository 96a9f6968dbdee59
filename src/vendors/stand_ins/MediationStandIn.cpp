/*
 * Simulates ad mediation: full-screen ads are loaded, kept until shown and opened on a placard,
 * while a single banner refreshes itself on a timer. Load stores a served ad in _readyAds under
 * its format and unit, Show takes it out again, and Open puts it on the screen and raises the
 * callbacks up to OnHidden. Loads fail until InitializeSdk has led to a successful Start, which
 * needs a key and a network. The free functions at the end expose what is on the screen.
 */
#include "vendors/stand_ins/MediationStandIn.h"

#include "device/Profile.h"
#include "device/Reachability.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Loop.h"
#include "vendors/screens/AdScreens.h"
#include "vendors/stand_ins/StandIn.h"

#include <map>

namespace vendors {

namespace {

using device::Profile;
using engine::NameOf;

// In real seconds.
constexpr double LOAD_TIME = 0.25;
constexpr double NETWORK_CHECK_INTERVAL = 1;
constexpr double BANNER_RETRY_INTERVAL = 5;
constexpr double BANNER_REFRESH_INTERVAL = 30;

constexpr const char* NETWORK_NAME = "StandInNetwork";
/// What one impression pays, in US dollars, by format.
constexpr double REVENUES[] = {0.008, 0.015, 0.0004};

/// Serves the made-up advertisers in turn. Whether ads load and open is up to the device profile.
class MediationStandIn final : public IMediation, StandIn {
    using Text = const std::string&;

public:
    MediationStandIn() : StandIn("AppLovin") {}

    // The entry is made on first use. A std::map does not move its entries, which is why Open's
    // handlers can hold a reference to one.
    AdCallbacks& Callbacks(AdFormat format) override { return _callbacks[format]; }
    std::string Version() const override { return VERSION; }
    const MediationConfiguration& Configuration() const override { return _configuration; }

    void SetHasUserConsent(bool hasConsent) override { RecordSetting("set_has_user_consent", hasConsent); }
    void SetIsAgeRestrictedUser(bool isRestricted) override { RecordSetting("set_age_restricted", isRestricted); }
    void SetDoNotSell(bool doNotSell) override { RecordSetting("set_do_not_sell", doNotSell); }
    // Only the presence of a key is kept and journalled, not the key. Start reads it later, so the
    // key has to be set before the SDK's start is answered.
    void SetSdkKey(Text key) override { RecordSetting("set_sdk_key", _hasKey = !key.empty()); }
    void SetVerboseLogging(bool isVerbose) override { RecordSetting("set_verbose_logging", isVerbose); }
    void SetCreativeDebuggerEnabled(bool isEnabled) override { RecordSetting("set_creative_debugger", isEnabled); }
    void SetExtraParameter(Text key, Text value) override { Record("set_extra_parameter", key, {{"value", value}}); }
    void ShowMediationDebugger() override { Record("show_mediation_debugger"); }

    void SetAdExtraParameter(AdFormat format, Text adUnitId, Text key, Text value) override
    {
        Record("set_ad_extra_parameter", adUnitId, {{"format", NameOf(format)}, {key, value}});
    }

    void SetLocalExtraParameter(AdFormat format, Text adUnitId, Text key,
                                const std::optional<std::string>& value) override
    {
        Record("set_local_extra_parameter", adUnitId, {{"format", NameOf(format)}, {key, value ? *value : Json()}});
    }

    void InitializeSdk(std::span<const std::string> adUnitIds) override
    {
        Record("init", {}, {{"ad_units", ListOf(adUnitIds)}});
        StartWhenOnline();
    }

    void Load(AdFormat format, Text adUnitId) override
    {
        Record("load", adUnitId, {{"format", NameOf(format)}});
        // The capture copies the unit id's text, since the caller's string may be gone by the time
        // the answer runs.
        Answer([=, this] { FinishLoad(format, adUnitId); }, LOAD_TIME);
    }

    bool IsReady(AdFormat format, Text adUnitId) const override { return _readyAds.contains({format, adUnitId}); }

    void Show(AdFormat format, Text adUnitId, Text placement) override
    {
        Record("show", adUnitId, {{"format", NameOf(format)}, {"placement", placement}});
        // Taking the ad out means that a loaded ad is used up by one Show, even if it then fails
        // to open. If none is loaded, an ad with a null creative goes on to Open, which reports
        // that no ad is ready.
        const auto ready = _readyAds.extract({format, adUnitId});
        Ad ad = ready ? ready.mapped() : Ad{.info = {adUnitId, NameOf(format)}};
        ad.info.placement = placement;
        Answer([=, this] { Open(format, ad); }, 0);
    }

    void CreateBanner(Text adUnitId, BannerPosition position) override
    {
        Record("create_banner", adUnitId, {{"position", NameOf(position)}});
        // There is one banner. A further call is journalled but neither moves it nor changes its
        // unit, and it starts no second refresh cycle.
        if (_banner.strip)
            return;
        _banner.adUnitId = adUnitId;
        _banner.strip = BannerStrip::Create(position);
        _banner.strip->OnClicked.Subscribe(_banner.strip,
                                           [this] { Callbacks(AdFormat::Banner).OnClicked.Raise(BannerInfo()); });
        LoadBanner(LOAD_TIME);
    }

    void SetBannerPlacement(Text adUnitId, Text placement) override
    {
        Record("set_banner_placement", adUnitId, {{"placement", placement}});
        _banner.placement = placement;
    }

    void SetBannerBackgroundColor(Text adUnitId, engine::Color color) override
    {
        Record("set_banner_background", adUnitId, {{"color", Json::Array{color.r, color.g, color.b, color.a}}});
        _banner.background = color;
        UpdateBanner();
    }

    void ShowBanner(Text adUnitId) override
    {
        Record("show_banner", adUnitId);
        _banner.isWanted = true;
        UpdateBanner();
    }

    void HideBanner(Text adUnitId) override
    {
        Record("hide_banner", adUnitId);
        _banner.isWanted = false;
        UpdateBanner();
    }

    // _placardFormat keeps its last value after closing, so it counts only while _placard is set.
    std::optional<AdFormat> ShowingFormat() const { return _placard ? std::optional(_placardFormat) : std::nullopt; }
    bool IsBannerVisible() const { return _banner.strip && _banner.isWanted && _banner.ad.creative; }

private:
    struct Ad {
        std::shared_ptr<const Creative> creative; ///< Null when nothing was loaded.
        AdInfo info;
    };

    struct Banner {
        engine::Ref<BannerStrip> strip;
        std::string adUnitId;
        std::string placement;
        engine::Color background = engine::Color::Clear;
        Ad ad;
        bool isWanted = false;
        bool isPaidFor = false;
    };

    void StartWhenOnline()
    {
        // Offline, this schedules itself again every second until the network is there.
        if (!device::IsOnline()) {
            Answer([this] { StartWhenOnline(); }, NETWORK_CHECK_INTERVAL);
            return;
        }
        Answer([this] {
            // OnSdkInitialized is raised even when Start returns false; the configuration's first
            // field carries the result.
            _configuration = {Start(_hasKey), "US"};
            OnSdkInitialized.Raise(_configuration);
        });
    }

    std::optional<AdError> LoadError() const
    {
        // The first cause that applies is reported: offline before the start gives error 1, not 2.
        if (!IsStarted())
            return AdError{1, "The mediation has not started"};
        if (!device::IsOnline())
            return AdError{2, "No network"};
        return Profile::Current().adFill ? std::nullopt : std::optional(AdError{3, "No fill"});
    }

    Ad Serve(AdFormat format, Text adUnitId)
    {
        // One counter serves all formats, so a banner refresh also advances the turn for
        // full-screen ads.
        const auto catalogue = engine::Assets::Load<std::vector<Creative>>("Ads/Creatives");
        const Creative& creative = catalogue->at(_servedCount++ % catalogue->size());
        // The shared_ptr points at one creative but shares ownership of the whole catalogue, so
        // the creative stays valid while an ad holds it. Revenue is looked up by the format's enum
        // value, so REVENUES must keep the order of AdFormat.
        return {{catalogue, &creative},
                {.adUnitId = adUnitId,
                 .adFormat = NameOf(format),
                 .networkName = NETWORK_NAME,
                 .networkPlacement = "network-" + adUnitId,
                 .creativeId = creative.id,
                 .revenue = REVENUES[static_cast<int>(format)]}};
    }

    void FinishLoad(AdFormat format, Text adUnitId)
    {
        if (const std::optional<AdError> error = LoadError()) {
            Callbacks(format).OnLoadFailed.Raise(*error);
            return;
        }
        // A new load replaces an ad that was not shown yet. The local copy keeps the info intact
        // if a listener calls Show, which removes the map entry at once.
        const Ad ad = _readyAds[{format, adUnitId}] = Serve(format, adUnitId);
        Callbacks(format).OnLoaded.Raise(ad.info);
    }

    void Open(AdFormat format, const Ad& ad)
    {
        const AdCallbacks& callbacks = Callbacks(format);
        const AdInfo& info = ad.info;
        // While one placard is up, a second ad fails with error 4, and Show has already spent it.
        if (!ad.creative || _placard || !Profile::Current().adDisplay) {
            callbacks.OnDisplayFailed.Raise({4, ad.creative ? "The ad could not be opened" : "No ad is ready"}, info);
            return;
        }

        const bool isRewarded = format == AdFormat::Rewarded;
        _placardFormat = format;
        _placard = AdPlacard::Open(*ad.creative, Profile::Current().adSeconds, isRewarded);
        _placard->OnClicked.Subscribe(_placard, [&callbacks, info] { callbacks.OnClicked.Raise(info); });
        if (isRewarded)
            _placard->OnWatched.Subscribe(_placard, [&callbacks, info] { callbacks.OnRewardReceived.Raise(info); });
        _placard->OnClosed.Subscribe(_placard, [this, &callbacks, info] {
            // Cleared first, so ShowingFormat already reports nothing when listeners hear
            // OnHidden. Focus comes back only after them, just as it is taken away before
            // OnDisplayed.
            _placard = nullptr;
            callbacks.OnHidden.Raise(info);
            engine::Application::SetFocus(true);
        });

        engine::Application::SetFocus(false);
        callbacks.OnDisplayed.Raise(info);
        callbacks.OnRevenuePaid.Raise(info);
    }

    AdInfo BannerInfo() const
    {
        AdInfo info = _banner.ad.info;
        info.placement = _banner.placement;
        return info;
    }

    void LoadBanner(double seconds)
    {
        Answer(engine::Bind(_banner.strip, [this] { FinishBannerLoad(); }), seconds);
    }

    void FinishBannerLoad()
    {
        // Each branch schedules exactly one further load, which keeps the cycle going. A banner
        // created offline tries after 0.25 seconds and again 5 seconds later; once an ad arrives,
        // the next load is 30 seconds away. A banner that was never shown still loads its first
        // ad, as it has no creative yet.
        if (_banner.ad.creative && !_banner.isWanted) {
            // A hidden banner keeps the ad that it has.
            LoadBanner(BANNER_REFRESH_INTERVAL);
        } else if (const std::optional<AdError> error = LoadError()) {
            LoadBanner(BANNER_RETRY_INTERVAL);
            Callbacks(AdFormat::Banner).OnLoadFailed.Raise(*error);
        } else {
            LoadBanner(BANNER_REFRESH_INTERVAL);
            _banner.ad = Serve(AdFormat::Banner, _banner.adUnitId);
            // Has to be cleared before UpdateBanner, or a new ad on a visible banner would earn
            // nothing.
            _banner.isPaidFor = false;
            UpdateBanner();
            Callbacks(AdFormat::Banner).OnLoaded.Raise(BannerInfo());
        }
    }

    /// An ad is paid for when it is first seen.
    void UpdateBanner()
    {
        if (!_banner.strip)
            return;
        _banner.strip->Display(IsBannerVisible() ? _banner.ad.creative.get() : nullptr, _banner.background);
        // exchange runs only if the banner is visible, so a hidden ad stays unpaid until it is
        // seen, and hiding and showing the same ad pays once. Deferring the answer lets OnLoaded
        // come before OnRevenuePaid.
        if (IsBannerVisible() && !std::exchange(_banner.isPaidFor, true))
            Answer([this] { Callbacks(AdFormat::Banner).OnRevenuePaid.Raise(BannerInfo()); }, 0);
    }

    std::map<AdFormat, AdCallbacks> _callbacks;
    MediationConfiguration _configuration;
    std::map<std::pair<AdFormat, std::string>, Ad> _readyAds;
    engine::Ref<AdPlacard> _placard;
    AdFormat _placardFormat = AdFormat::Interstitial;
    Banner _banner;
    std::size_t _servedCount = 0;
    bool _hasKey = false;
};

// Returns the concrete type, since ShowingFormat and IsBannerVisible do not override anything in
// IMediation.
MediationStandIn& Instance()
{
    static MediationStandIn standIn;
    return standIn;
}

} // namespace

IMediation& Mediation()
{
    return Instance();
}

std::optional<AdFormat> ShowingFullScreenAd()
{
    return Instance().ShowingFormat();
}

bool IsBannerShowing()
{
    return Instance().IsBannerVisible();
}

} // namespace vendors
