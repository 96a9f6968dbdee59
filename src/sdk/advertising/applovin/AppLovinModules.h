#pragma once

// The three ad modules of the mediation: they load and show its ads, and turn its callbacks into the hub's reports.

#include "sdk/advertising/AdModules.h"
#include "sdk/advertising/applovin/AppLovinService.h"

namespace sdk {

class AdLoader;

/// What all three share: the records, the header bid, and the report of an impression.
template<class Module>
class AppLovinModule : public GenericModule<Module, AppLovinAdvertisingServiceImplementor>, public IAdsInitializer {
protected:
    vendors::AdCallbacks& Callbacks() const { return vendors::Mediation().Callbacks(FormatOf(this->GetAdType())); }
    /// The kind's own unit in the settings, whatever its waterfall holds.
    std::string AdUnitId() const;

    IAdActionParamsWriter FilledRecord(AdActionResultType result, const vendors::AdInfo& adInfo) const;
    /// Lets every adapter that has not yet bid for this kind do so, side by side, and waits for them all.
    engine::Routine RequestBids();
    void ReportLoadFailed(const vendors::AdError& error);
    void OnRevenuePaid_Handler(const vendors::AdInfo& adInfo);
};

/// Keeps one ad loaded. A failed load moves on to the waterfall's next unit at once; when all have failed, the next
/// pass waits 2, 4, ... up to 64 seconds of game time.
template<class Module>
class AppLovinFullScreenModule : public AppLovinModule<Module> {
public:
    void Initialize() override;
    bool IsAdAvailable() const override;
    void Show(const std::string& placement) override;

protected:
    AdLoader& Loader() const;
    /// From the waterfall's first unit.
    void LoadNextAd();

private:
    void Load();
    engine::Routine LoadRoutine();
    engine::Routine ReloadAfter(double seconds);

    void OnLoaded_Handler(const vendors::AdInfo& adInfo);
    void OnLoadFailed_Handler(const vendors::AdError& error);
    void OnDisplayed_Handler(const vendors::AdInfo& adInfo);
    void OnDisplayFailed_Handler(const vendors::AdError& error, const vendors::AdInfo& adInfo);
    void OnClicked_Handler(const vendors::AdInfo& adInfo);
    virtual void OnHidden_Handler(const vendors::AdInfo& adInfo) = 0;

    engine::RoutineHandle _loadCoroutine;
    engine::RoutineHandle _reloadCoroutine;
    int _retryAttempt = 0; ///< Failed passes since the last load that succeeded.
    bool _isLoaded = false;
};

/// An interstitial that is closed counts as watched.
class AppLovinInterstitialModuleImplementor final : public AppLovinFullScreenModule<InterstitialModuleImplementor> {
    void OnHidden_Handler(const vendors::AdInfo& adInfo) override;
};

class AppLovinRewardedVideoModuleImplementor final : public AppLovinFullScreenModule<RewardedVideoModuleImplementor> {
public:
    void Initialize() override;

private:
    void OnHidden_Handler(const vendors::AdInfo& adInfo) override;
};

/// Creates the banner at the first show. From then on the mediation refreshes it by itself.
class AppLovinBannerModuleImplementor final : public AppLovinModule<BannerModuleImplementor> {
public:
    void Initialize() override;
    bool IsBannerAvailable() const override { return _isBannerAvailable; }
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;

private:
    engine::Routine CreateBanner(std::string placement);
    void OnLoaded_Handler(const vendors::AdInfo& adInfo);

    std::string _bannerAdNetworkName;
    bool _isBannerAvailable = false;
    bool _isBannerSetted = false;
};

} // namespace sdk
