#pragma once

// Each module and vendor plugs into the SDK through one hook, which adds its installer to the service locator.

namespace sdk {

/// Runs every hook, in a fixed order. The first use of the locator does this.
void RunLoadHooks();

// clang-format off
struct DebugConfiguration { static void Configure(); };
struct PrivacyPolicyModuleConfiguration { static void Configure(); };
struct AdMobConfiguration { static void Configure(); };
struct AttModuleConfiguration { static void Configure(); };
struct AnalyticsModuleConfiguration { static void Configure(); };
struct AppMetricaAnalyticsConfiguration { static void Configure(); };
struct AppsFlyerAnalyticsConfiguration { static void Configure(); };
struct OrvAnalyticsConfiguration { static void Configure(); };
struct FirebaseAnalyticsConfiguration { static void Configure(); };
struct FacebookAnalyticsConfiguration { static void Configure(); };
struct GameAnalyticsConfiguration { static void Configure(); };
struct AdvertisingModuleConfiguration { static void Configure(); };
struct AppLovinAdvertisingConfiguration { static void Configure(); };
struct FacebookAdsAdapterConfiguration { static void Configure(); };
struct WebPresenterConfiguration { static void Configure(); };
// clang-format on

} // namespace sdk
