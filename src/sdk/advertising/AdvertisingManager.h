#pragma once

#include "sdk/advertising/AdActionParams.h"
#include "sdk/core/BindInfo.h"
#include "sdk/core/ServicesInitializer.h"

#include <map>

namespace sdk {

class AdvertisingController;

/// Bound when remote configuration is ready, just before the manager starts.
struct AdvertisingManagerSettings {
    bool IsTrackingEnabled = false;
};

/// What stands behind HalvorenAdvertising. Until it is initialised, nothing is available.
class IAdvertisingManager : public AdLifeEvents {
public:
    virtual ~IAdvertisingManager() = default;

    engine::Event<IAdActionParams&> OnAdClicked;
    engine::Event<IAdActionParams&> OnAdsFullyWatch;

    /// Starts every mediation service that is bound.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    virtual bool IsAdTypeAvailable(AdType adType, const std::string& placement) = 0;
    virtual std::string GetPlacementForAdType(AdType adType) const = 0;
    virtual void TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback) = 0;
    virtual void TryHideAdByModule(AdType adType, AdResultCallback callback) = 0;
    /// Hides the banner, but does not end a full-screen ad that is showing.
    virtual void LockAd(AdType adType, const std::string& reason) = 0;
    virtual void UnlockAd(AdType adType, const std::string& reason) = 0;
    virtual void ValidateIntegration() = 0;
    virtual bool IsFullScreenAdShowing() const = 0;

    /// The mediation's service if it has started successfully; else null, with an error.
    template<class T>
    T* GetService() const
    {
        return dynamic_cast<T*>(GetService(typeid(T)));
    }

private:
    virtual IInitializable* GetService(const std::type_info& type) const = 0;
};

/// Routes requests to the three controllers, and keeps the banner up whenever it is wanted and nothing is in its way.
class AdvertisingManager final : public ServicesInitializer, public IAdvertisingManager, public IResolvable {
public:
    void ResolveDependencies(IServiceLocator& locator) override { _serviceLocator = &locator; }
    void Initialize() override;
    bool IsInitialized() const override { return ServicesInitializer::IsInitialized(); }

    bool IsAdTypeAvailable(AdType adType, const std::string& placement) override;
    std::string GetPlacementForAdType(AdType adType) const override;
    void TryShowAdByModule(AdType adType, const std::string& placement, AdResultCallback callback) override;
    void TryHideAdByModule(AdType adType, AdResultCallback callback) override;
    void LockAd(AdType adType, const std::string& reason) override;
    void UnlockAd(AdType adType, const std::string& reason) override;
    void ValidateIntegration() override;
    bool IsFullScreenAdShowing() const override;
    bool IsBannerShowing() const { return IsShowing(AdType::Banner); }

private:
    struct Kind {
        AdvertisingController* controller = nullptr; ///< Null until Initialize.
        std::vector<std::string> lockReasons;
    };

    IInitializable* GetService(const std::type_info& type) const override { return FindAvailableService(type); }
    /// Null before Initialize, and, with an error, for what is not one kind of ad.
    AdvertisingController* ControllerOf(AdType adType) const;
    bool IsShowing(AdType adType) const;

    void Listen(AdvertisingController& controller);
    void ShowAd(AdType adType, const std::string& placement, const AdResultCallback& callback);
    void UpdateBannerVisibility(const AdResultCallback& callback = {});
    void OnServiceInitialized_Handler(IInitializable& service, InitializationStatus status);

    IServiceLocator* _serviceLocator = nullptr;
    std::map<AdType, Kind> _kinds{{AdType::Banner, {}}, {AdType::Interstitial, {}}, {AdType::RewardedVideo, {}}};
    /// Each service's, until it has started well.
    std::map<const IInitializable*, engine::Subscriptions> _serviceStarts;
    bool _isNeedShowBanner = false;
};

} // namespace sdk
