#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"

#include <span>

namespace vendors {

ENGINE_ENUM(AdFormat, Interstitial, Rewarded, Banner);
ENGINE_ENUM(BannerPosition, TopLeft, TopCenter, TopRight, Centered, CenterLeft, CenterRight, BottomLeft, BottomCenter,
            BottomRight);

struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement; ///< The network's own id for the ad unit.
    std::string placement;
    std::string creativeId;
    double revenue = 0; ///< US dollars; negative when unknown.
};

struct AdError {
    int code = 0;
    std::string message;
};

/// What happens to the ads of one format. A banner is only loaded, clicked and paid for.
struct AdCallbacks {
    engine::Event<const AdInfo&> OnLoaded;
    engine::Event<const AdError&> OnLoadFailed;
    engine::Event<const AdInfo&> OnDisplayed;
    engine::Event<const AdError&, const AdInfo&> OnDisplayFailed;
    engine::Event<const AdInfo&> OnClicked;
    engine::Event<const AdInfo&> OnRevenuePaid;
    engine::Event<const AdInfo&> OnRewardReceived;
    engine::Event<const AdInfo&> OnHidden;
};

struct MediationConfiguration {
    bool isSuccessfullyInitialized = false;
    std::string countryCode;
};

/// The ad mediation, which auctions each ad unit among the networks. Events come on the main thread, never inside the
/// call that causes them.
class IMediation {
public:
    virtual ~IMediation() = default;

    engine::Event<const MediationConfiguration&> OnSdkInitialized;
    virtual AdCallbacks& Callbacks(AdFormat format) = 0;

    virtual std::string Version() const = 0;
    virtual const MediationConfiguration& Configuration() const = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual void SetIsAgeRestrictedUser(bool isRestricted) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool isVerbose) = 0;
    virtual void SetCreativeDebuggerEnabled(bool isEnabled) = 0;
    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    /// Without a network, the answer waits until there is one.
    virtual void InitializeSdk(std::span<const std::string> adUnitIds) = 0;
    virtual void ShowMediationDebugger() = 0;

    virtual void SetAdExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                     const std::string& value) = 0;
    /// For the networks' adapters on this device, such as a bid. No value removes the parameter.
    virtual void SetLocalExtraParameter(AdFormat format, const std::string& adUnitId, const std::string& key,
                                        const std::optional<std::string>& value) = 0;

    // Full-screen ads. A unit holds one ad, which a show uses up.
    virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnitId, const std::string& placement) = 0;

    // The banner loads, retries and refreshes by itself. What it is told before it is created is remembered.
    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnitId, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, engine::Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
};

IMediation& Mediation();

} // namespace vendors
