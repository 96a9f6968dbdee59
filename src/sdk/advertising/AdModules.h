#pragma once

// The ad modules of a mediation service, as far as they do not depend on the mediation: one for each kind of ad.

#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "sdk/advertising/AdActionParams.h"
#include "sdk/core/ServiceLocator.h"

namespace sdk {

class ICoroutineRunner;
class MainThreadDispatcher;

/// How a module tells its controller what happens to its ads.
class IEventAds : public AdLifeEvents {
public:
    virtual ~IEventAds() = default;

    engine::Event<IAdActionParams&> OnImpressionDataReceive;
    engine::Event<IAdActionParams&> OnAdRequested;
    engine::Event<IAdActionParams&> OnAdClick;
    engine::Event<IAdActionParams&> OnAdFullyWatch;
    engine::Event<IAdActionParams&> OnAdNeeded;

    virtual AdType GetAdType() const = 0;
};

/// A module that begins its work once its service has started.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

/// The hub behind those events, which keeps what must agree across them: the creative, and how an ad ended.
class EventAdsImplementor : public engine::Object, public IEventAds, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override;
    virtual std::string_view ServiceName() const = 0;

protected:
    /// A blank placement is left out.
    IAdActionParamsWriter CreateAdActionParameters(AdActionResultType result, const std::string& placement = {}) const;

    virtual void Invoke_OnImpressionDataReceive(IAdActionParams& params) { OnImpressionDataReceive.Raise(params); }
    void Invoke_OnAdRequested() { OnAdRequested.Raise(CreateAdActionParameters(AdActionResultType::Unknown)); }
    virtual void Invoke_OnAdRespond(IAdActionParams& params);
    void Invoke_OnAdTryShow(const std::string& placement);
    virtual void Invoke_OnAdShow(IAdActionParams& params);
    /// Sets the result: `Skip` for a rewarded video that was not watched to its end, else `Success`.
    virtual void Invoke_OnAdHide(IAdActionParams& params);
    void Invoke_OnAdClick(IAdActionParams& params) { OnAdClick.Raise(params); }
    virtual void Invoke_OnAdFullyWatch(IAdActionParams& params);

    bool IsFullyWatched() const { return _isFullyWatched; }
    ICoroutineRunner& GetCoroutineRunner() const { return *_coroutineRunner; }

private:
    engine::Ref<ICoroutineRunner> _coroutineRunner;
    std::string _lastLoadedCreativeId;
    bool _isFullyWatched = false;
};

class FullScreenModuleImplementor : public EventAdsImplementor {
public:
    /// Reports that the game wants an ad: with the result `NotAvailable` when there is none, else `Unknown`.
    void AdNeeded(const std::string& placement);
    virtual bool IsAdAvailable() const = 0;
    virtual void Show(const std::string& placement) = 0;
};

class InterstitialModuleImplementor : public FullScreenModuleImplementor {
public:
    AdType GetAdType() const final { return AdType::Interstitial; }
};

/// Some networks report the reward just after the close, so an unrewarded close is held back for a moment.
class RewardedVideoModuleImplementor : public FullScreenModuleImplementor {
public:
    static constexpr float FullyWatchEventDelay = 0.5f; ///< Real seconds.

    AdType GetAdType() const final { return AdType::RewardedVideo; }

protected:
    void Invoke_OnAdFullyWatch(IAdActionParams& params) override;
    void Invoke_OnAdHide(IAdActionParams& params) override;

private:
    engine::RoutineHandle _fullyWatchEventWaiter;
};

/// Opens only once it has loaded, and reports an impression only after the load that it belongs to.
class BannerModuleImplementor : public EventAdsImplementor {
public:
    static constexpr float ImpressionMaxWaitingThreshold = 0.5f; ///< Real seconds.

    void ResolveDependencies(IServiceLocator& locator) override;
    AdType GetAdType() const final { return AdType::Banner; }
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placement);
    virtual void HideBanner() { _isBannerShowInvoked = false; }

protected:
    void Invoke_OnImpressionDataReceive(IAdActionParams& params) override;
    void Invoke_OnAdRespond(IAdActionParams& params) override;
    void Invoke_OnAdShow(IAdActionParams& params) override;
    void Invoke_OnAdHide(IAdActionParams& params) override;

    const std::string& CachedPlacement() const { return _cachedPlacement; }

private:
    void ReportImpression(IAdActionParams& params);

    engine::Ref<MainThreadDispatcher> _mainThreadDispatcher;
    std::string _cachedPlacement;
    engine::Clock::LocalTime _lastSuccessfulResponseTime;
    engine::RoutineHandle _impressionEventWaiter;
    bool _isBannerReadyToShow = false; ///< A banner has loaded.
    bool _isBannerShowInvoked = false; ///< Follows the requests.
    bool _isBannerShown = false;       ///< Follows the reports.
};

/// Ties a module to its mediation's service.
template<class Module, class Service>
class GenericModule : public Module {
public:
    void ResolveDependencies(IServiceLocator& locator) override
    {
        Module::ResolveDependencies(locator);
        _advertisingService = locator.Resolve<Service>();
    }
    std::string_view ServiceName() const override { return _advertisingService->ServiceName(); }

protected:
    Service& AdvertisingService() const { return *_advertisingService; }

private:
    Service* _advertisingService = nullptr;
};

} // namespace sdk
