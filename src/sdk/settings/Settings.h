#pragma once

#include "engine/canvas/Sprite.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/settings/AdvertisingSettings.h"
#include "sdk/settings/AnalyticsSettings.h"
#include "sdk/settings/CoreSettings.h"

namespace sdk {

// The SDK's named values: `HalvorenConstants::ResourcesFolder`.
// NOLINTBEGIN(readability-identifier-naming)
namespace HalvorenConstants {
inline constexpr std::string_view ResourcesFolder = "Halvoren";
inline constexpr std::string_view IronSourceServiceName = "IronSource";
inline constexpr std::string_view AppLovinServiceName = "AppLovin";
inline constexpr std::string_view EditorServiceName = "Editor";
} // namespace HalvorenConstants
// NOLINTEND(readability-identifier-naming)

/// The one asset that the SDK is configured with: a section for each module and vendor.
struct Settings {
    static constexpr std::string_view SettingsAssetName = "HalvorenSDKSettings";

    engine::SpritePtr AppIconTexture;
    sdk::CoreSettings CoreSettings;
    sdk::PrivacyPolicySettings PrivacyPolicySettings;
    sdk::LoggingSettings LoggingSettings;
    sdk::AnalyticsSettings AnalyticsSettings;
    sdk::FacebookSDKSettings FacebookSDKSettings;
    sdk::GameAnalyticsSettings GameAnalyticsSettings;
    sdk::AppMetricaSettings AppMetricaSettings;
    sdk::FirebaseSettings FirebaseSettings;
    sdk::AppsFlyerSettings AppsFlyerSettings;
    sdk::OrvAnalyticsSettings OrvAnalyticsSettings;
    sdk::AdvertisingSettings AdvertisingSettings;
    sdk::IronSourceSettings IronSourceSettings;
    sdk::AppLovinSdkSettings AppLovinSdkSettings;
    sdk::AdMobSettings AdMobSettings;
    sdk::AmazonSettings AmazonSettings;

    /// Kept for the process once it is found; null while the asset is missing.
    static std::shared_ptr<Settings> Instance();
    void Read(engine::RecordReader& read);
};

/// Binds the asset, and the sections of the modules and vendors that are switched on.
class SettingsInstaller final : public IServiceInstaller {
public:
    explicit SettingsInstaller(std::shared_ptr<Settings> settings) : _settings(std::move(settings)) {}

    InstallerPriority Priority() const override { return InstallerPriority::Instant; }
    void Install(IServiceLocator& locator) override;

private:
    std::shared_ptr<Settings> _settings;
};

} // namespace sdk
