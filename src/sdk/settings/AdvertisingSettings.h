#pragma once

// The settings sections of the advertising module and of its vendors. Their keys are never logged or shown.

#include "sdk/advertising/AdType.h"
#include "sdk/core/Platform.h"
#include "sdk/settings/Switch.h"
#include "vendors/Mediation.h"

namespace engine {
class RecordReader;
}

namespace sdk {

struct AdvertisingSettings {
    static inline engine::Event<bool> OnEditorAdsAvailabilityStatusChanged;
    static inline engine::Event<bool> OnIronSourceAdsAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAppLovinAdsAvailabilityStatusChanged;

    bool IsEditorAdsEnabled = false;
    bool IsIronSourceEnabled = false; ///< There is no service for this mediation.
    bool IsAppLovinEnabled = false;
    AdType SupportedAdModules = AdType::RewardedVideo | AdType::Interstitial | AdType::Banner;

    bool IsAnyAdsEnabled() const { return IsAppLovinEnabled || IsIronSourceEnabled || IsEditorAdsEnabled; }
    /// Whether every kind in `type` is supported.
    bool IsAdTypeEnabled(AdType type) const;
    void SetEditorAdsEnabled(bool on) { ChangeSetting(IsEditorAdsEnabled, on, OnEditorAdsAvailabilityStatusChanged); }
    void SetIronSourceEnabled(bool on)
    {
        ChangeSetting(IsIronSourceEnabled, on, OnIronSourceAdsAvailabilityStatusChanged);
    }
    void SetAppLovinEnabled(bool on) { ChangeSetting(IsAppLovinEnabled, on, OnAppLovinAdsAvailabilityStatusChanged); }
    void Read(engine::RecordReader& read);
};

struct AppLovinSdkSettings {
    /// The mediation's ad unit for one kind of ad.
    struct AdModuleSettings {
        sdk::AdType AdType = AdType::None;
        std::string IosModuleId;
        std::string AndroidModuleId;

        void Read(engine::RecordReader& read);
    };

    std::string SdkKey;
    std::vector<AdModuleSettings> AdModulesSettings = {
        {AdType::Banner}, {AdType::Interstitial}, {AdType::RewardedVideo}};
    vendors::BannerPosition AppLovinBannerPosition = vendors::BannerPosition::BottomCenter;
    engine::Color BannerBackgroundColor = engine::Color::Clear;

    const AdModuleSettings* GetAdModuleSettingsForAdType(AdType type) const;
    /// This platform's ad unit for the kind; empty when it has none.
    std::string AdUnitId(AdType type) const;
    void Read(engine::RecordReader& read);
};

ENGINE_ENUM(IronSourceSdkBannerPosition, Top = 1, Bottom = 2);
ENGINE_ENUM(IronSourceSdkBannerSize, Banner, Large, Rectangle, Smart);

struct IronSourceSettings {
    std::string IosAppKey;
    std::string AndroidAppKey;
    IronSourceSdkBannerPosition BannerPosition = IronSourceSdkBannerPosition::Bottom;
    IronSourceSdkBannerSize BannerSize = IronSourceSdkBannerSize::Smart;

    void Read(engine::RecordReader& read);
};

struct AdMobSettings {
    std::string IosAppId;
    std::string AndroidAppId;

    // Both ignore letter case.
    bool operator==(const AdMobSettings& other) const;
    std::size_t GetHashCode() const;

    void Read(engine::RecordReader& read);
};

struct PlatformSpecificStringSetting {
    static constexpr const char* UnsupportedPlatformValue = "Unsupported platform";

    std::string Ios;
    std::string Android;

    std::string CurrentPlatformValue(Platform platform = CURRENT_PLATFORM) const;
    /// Does nothing on a platform that has no value.
    void SetCurrentPlatformValue(std::string value, Platform platform = CURRENT_PLATFORM);
    void Read(engine::RecordReader& read);
};

/// The header bidder's app and its slots.
struct AmazonSettings {
    PlatformSpecificStringSetting AppId;
    PlatformSpecificStringSetting BannerSlotId;
    PlatformSpecificStringSetting RewardSlotId;
    PlatformSpecificStringSetting InterVideoSlotId;
    PlatformSpecificStringSetting InterStaticSlotId;

    void Read(engine::RecordReader& read);
};

/// An asset of its own: the mediation's network adapters, for the debug panel.
struct AdaptersData {
    struct AdapterInfo {
        std::string Name;
        std::string Version;

        void Read(engine::RecordReader& read);
    };
    std::vector<AdapterInfo> Data;

    void Read(engine::RecordReader& read);
};

} // namespace sdk
