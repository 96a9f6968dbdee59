/*
 * Calls the hooks of the SDK's modules and vendors from one list, each through engine::Guarded.
 * The position in the list alone sets the order of the calls.
 */
#include "sdk/LoadHooks.h"

#include "engine/core/Log.h"
#include "sdk/analytics/firebase/RemoteConfigService.h"
#include "sdk/privacy/HalvorenPrivacyPolicy.h"

namespace sdk {

void RunLoadHooks()
{
    // Installers of one priority run in this order, and so do vendors of one priority.
    for (void (*hook)() : {
             // Each entry must be a static function that takes and returns nothing, since the loop
             // holds it as a plain function pointer. A new one goes where its installer should run
             // among those of equal priority.
             DebugConfiguration::Configure,
             PrivacyPolicyModuleConfiguration::Configure,
             HalvorenPrivacyPolicy::Setup,
             AdMobConfiguration::Configure,
             AttModuleConfiguration::Configure,
             AnalyticsModuleConfiguration::Configure,
             AppMetricaAnalyticsConfiguration::Configure,
             AppsFlyerAnalyticsConfiguration::Configure,
             OrvAnalyticsConfiguration::Configure,
             FirebaseAnalyticsConfiguration::Configure,
             RemoteConfigService::BeforeSceneLoaded,
             FacebookAnalyticsConfiguration::Configure,
             GameAnalyticsConfiguration::Configure,
             AdvertisingModuleConfiguration::Configure,
             AppLovinAdvertisingConfiguration::Configure,
             FacebookAdsAdapterConfiguration::Configure,
             WebPresenterConfiguration::Configure,
         })
        engine::Guarded(hook);
}

} // namespace sdk
