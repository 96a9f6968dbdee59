/*
 * Loads the SDK's settings asset and publishes its parts to the service locator. Instance finds
 * the asset and caches it, Read fills it section by section, and Install binds the sections whose
 * switches are on. The switches are read once, during Install, so changing one afterwards neither
 * binds nor unbinds anything.
 */
#include "sdk/settings/Settings.h"

#include "engine/assets/Assets.h"

#include <fmt/format.h>

namespace sdk {

std::shared_ptr<Settings> Settings::Instance()
{
    static std::shared_ptr<Settings> instance;
    // The path comes to "Halvoren/HalvorenSDKSettings". A failed load leaves the pointer null, so
    // the next call tries again.
    if (!instance)
        instance = engine::Assets::TryLoad<Settings>(
            fmt::format("{}/{}", HalvorenConstants::ResourcesFolder, SettingsAssetName));
    return instance;
}

void Settings::Read(engine::RecordReader& read)
{
    read("AppIconTexture", AppIconTexture);
    read("CoreSettings", CoreSettings);
    read("PrivacyPolicySettings", PrivacyPolicySettings);
    read("LoggingSettings", LoggingSettings);
    read("AnalyticsSettings", AnalyticsSettings);
    read("FacebookSDKSettings", FacebookSDKSettings);
    read("GameAnalyticsSettings", GameAnalyticsSettings);
    read("AppMetricaSettings", AppMetricaSettings);
    read("FirebaseSettings", FirebaseSettings);
    read("AppsFlyerSettings", AppsFlyerSettings);
    read("OrvAnalyticsSettings", OrvAnalyticsSettings);
    read("AdvertisingSettings", AdvertisingSettings);
    read("IronSourceSettings", IronSourceSettings);
    read("AppLovinSdkSettings", AppLovinSdkSettings);
    read("AdMobSettings", AdMobSettings);
    read("AmazonSettings", AmazonSettings);
}

void SettingsInstaller::Install(IServiceLocator& locator)
{
    // Each section is bound under its own type. The pointer refers to the section but shares
    // ownership of the whole Settings, so holding one section keeps the entire asset alive.
    const auto bind = [&]<class Section>(Section& section, bool isWanted = true) {
        if (isWanted)
            locator.Bind<Section>().FromInstance(std::shared_ptr<Section>(_settings, &section));
    };
    // The settings passed to the constructor must not be null, since they are dereferenced here.
    Settings& settings = *_settings;
    const CoreSettings& core = settings.CoreSettings;
    bind(settings);
    bind(settings.CoreSettings);
    bind(settings.PrivacyPolicySettings, core.IsPrivacyPolicyEnabled);

    const AnalyticsSettings& analytics = settings.AnalyticsSettings;
    // With the module off, a vendor's switch has no effect: Firebase on and analytics off binds
    // neither section.
    if (core.IsAnalyticsEnabled && analytics.IsAnyAnalyticsEnabled()) {
        bind(settings.AnalyticsSettings);
        bind(settings.OrvAnalyticsSettings, analytics.IsOrvAnalyticsEnabled);
        bind(settings.FacebookSDKSettings, analytics.IsFacebookEnabled);
        bind(settings.GameAnalyticsSettings, analytics.IsGameAnalyticsEnabled);
        bind(settings.FirebaseSettings, analytics.IsFirebaseEnabled);
        bind(settings.AppsFlyerSettings, analytics.IsAppsFlyerEnabled);
        bind(settings.AppMetricaSettings, analytics.IsAppMetricaEnabled);
    }

    const AdvertisingSettings& advertising = settings.AdvertisingSettings;
    if (core.IsAdvertisingEnabled && advertising.IsAnyAdsEnabled()) {
        bind(settings.AdvertisingSettings);
        bind(settings.AppLovinSdkSettings, advertising.IsAppLovinEnabled);
        // Amazon has no switch of its own here; its section follows AppLovin's.
        bind(settings.AmazonSettings, advertising.IsAppLovinEnabled);
        bind(settings.IronSourceSettings, advertising.IsIronSourceEnabled);
    }
}

} // namespace sdk
