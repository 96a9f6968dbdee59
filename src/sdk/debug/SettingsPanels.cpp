/*
 * Defines the settings cards of the modules and vendors and lists them as templates. A template
 * builds the empty card and then adds the panel component, whose Initialize fills it with rows
 * from the settings asset, a service or a vendor's plugin. Rows are read once, when the card is
 * created, so a later change shows when the view is next opened; the log level and the
 * availability of the consent form are the exceptions and are updated in place. The switches are
 * indicators, with no click handler.
 */
#include "engine/core/TypeName.h"
#include "sdk/analytics/facebook/FacebookAnalyticsService.h"
#include "sdk/core/Halvoren.h"
#include "sdk/debug/SettingsDebugInfo.h"
#include "sdk/privacy/IConsentManager.h"
#include "sdk/settings/Settings.h"
#include "sdk/settings/SingletonConfigAsset.h"
#include "vendors/AppsFlyer.h"
#include "vendors/Bidding.h"
#include "vendors/screens/Overlay.h"

namespace sdk {

namespace overlay = vendors::overlay;
using engine::Place;

namespace {

const Settings& Asset()
{
    return Halvoren::GetSettings();
}

// Shows the current log level, with a button that overrides it with the next one.
class LoggingSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Logging";

private:
    void Initialize() override
    {
        // Left empty because ShowLevel fills it, which needs this reference stored first.
        _logLevelText = AddValue("Log level", "");
        ShowLevel();
        overlay::AddChunkyButton(Host(), "NextLogLevel", Place::Row(1, 0, 100), overlay::Tone::Blue, "Next level",
                                 "Right")
            .button.OnClick.Subscribe(this, &LoggingSettingsDebugPanel::OnNextLogLevelButtonClicked);
    }

    void ShowLevel()
    {
        constexpr engine::Color OVERRIDDEN = engine::Color::Hex(0xE0304F);
        _logLevelText->SetText(engine::NameOf(Asset().LoggingSettings.CurrentLogLevel()));
        // Red marks a level that comes from an override, the usual ink one that does not.
        _logLevelText->SetColor(Asset().LoggingSettings.OverridenLogLevel() ? OVERRIDDEN : overlay::INK);
    }

    void OnNextLogLevelButtonClicked()
    {
        const std::vector<LogLevel> levels = engine::EnumValues<LogLevel>();
        // Finds the first level above the current one, which relies on EnumValues answering in
        // ascending order. Past the last level it wraps: with levels 0, 1 and 2, a current 1 gives
        // 2, while a current 2 gives the end and so 0.
        const auto next = std::ranges::upper_bound(levels, Asset().LoggingSettings.CurrentLogLevel());
        Asset().LoggingSettings.SetOverridenLogLevel(next == levels.end() ? levels.front() : *next);
        Halvoren::GetLogger().LogWarning("Overriding LogLevel. For fully applying please restart the app.");
        ShowLevel();
    }

    engine::Ref<engine::Text> _logLevelText;
};

// The link and the consent form are listed only while the policy is enabled; otherwise the card
// ends after its first row.
class PrivacyPolicyDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Privacy";

private:
    void Initialize() override
    {
        AddSwitch("Enabled", Asset().CoreSettings.IsPrivacyPolicyEnabled);
        if (!Asset().CoreSettings.IsPrivacyPolicyEnabled)
            return;
        const PrivacyPolicySettings& settings = Asset().PrivacyPolicySettings;
        AddValue("Android link", settings.AndroidPrivacyPolicyLink);
        AddSwitch("Consent form", settings.UseAdMobConsentForm);
    }
};

// Shows what the consent manager reports. The pointer is checked before each use, and without a
// manager the card shows two switches off and an empty version.
class ConsentManagerDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Consent manager";

private:
    void Initialize() override
    {
        _consentManager = Resolve<IConsentManager>();
        AddSwitch("Consent is mutable", _consentManager && _consentManager->IsUserConsentMutable());
        // Kept, unlike the switch before it, because OnUpdate has to change it.
        _isConsentFormAvailable =
            AddSwitch("Form is available", _consentManager && _consentManager->IsConsentFormAvailable());
        AddValue("Plugin version", _consentManager ? _consentManager->PluginVersion() : "");
        // The card hides itself unless both the policy and the AdMob form are enabled.
        Host().SetActive(Asset().CoreSettings.IsPrivacyPolicyEnabled &&
                         Asset().PrivacyPolicySettings.UseAdMobConsentForm);
    }

    void OnUpdate() override
    {
        // The indicator itself remembers the last answer shown, so its icons are touched only when
        // the answer changes.
        if (_consentManager && _consentManager->IsConsentFormAvailable() != _isConsentFormAvailable.IsActive())
            _isConsentFormAvailable.Initialize(_consentManager->IsConsentFormAvailable());
    }

    // Not owned here, and allowed to be null.
    const IConsentManager* _consentManager = nullptr;
    BoolData _isConsentFormAvailable;
};

class AnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Analytics";

private:
    void Initialize() override
    {
        const AnalyticsSettings& settings = Asset().AnalyticsSettings;
        AddSwitch("Legacy event system", settings.UseLegacyEventSystem);
        AddSwitch("Facebook", settings.IsFacebookEnabled);
        AddSwitch("GameAnalytics", settings.IsGameAnalyticsEnabled);
        AddSwitch("AppMetrica", settings.IsAppMetricaEnabled);
        AddSwitch("AppsFlyer", settings.IsAppsFlyerEnabled);
        AddSwitch("Firebase", settings.IsFirebaseEnabled);
        AddSwitch("OrvAnalytics", settings.IsOrvAnalyticsEnabled);
    }
};

class AppMetricaSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "AppMetrica";

private:
    void Initialize() override { AddKey("API key", Asset().AppMetricaSettings.ApiKey); }
};

// The versions come from the vendor's plugin, while the key comes from the settings.
class AppsFlyerSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "AppsFlyer";

private:
    void Initialize() override
    {
        AddValue("Plugin version", vendors::AppsFlyer().PluginVersion());
        AddValue("Revenue connector", vendors::AppsFlyer().RevenueConnectorVersion());
        AddKey("Android dev key", Asset().AppsFlyerSettings.AndroidDevKey);
    }
};

class OrvAnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "OrvAnalytics";

private:
    void Initialize() override
    {
        AddValue("Server", Asset().OrvAnalyticsSettings.PlatformServerName());
        AddKey("API key", Asset().OrvAnalyticsSettings.PlatformApiKey());
        // The rows are made in any case; the card is then hidden if the analytics settings have
        // the service off.
        Host().SetActive(Asset().AnalyticsSettings.IsOrvAnalyticsEnabled);
    }
};

class FirebaseSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Firebase";

private:
    void Initialize() override
    {
        const FirebaseSettings& settings = Asset().FirebaseSettings;
        AddSwitch("Crashlytics", settings.IsModuleActive(FirebaseModule::Crashlytics));
        AddSwitch("Remote configuration", settings.IsModuleActive(FirebaseModule::RemoteConfig));
        // This asks the Firebase settings, not the flag that the analytics card shows.
        Host().SetActive(settings.IsFirebaseEnabled());
    }
};

// The app id is shown in full, but of the client token only whether it is set.
class FacebookSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Facebook";

private:
    void Initialize() override
    {
        AddValue(FacebookSDKConstants::FacebookIDInfo, Asset().FacebookSDKSettings.AppId);
        AddKey(FacebookSDKConstants::FacebookClientToken, Asset().FacebookSDKSettings.ClientToken);
    }
};

class GameAnalyticsSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "GameAnalytics";

private:
    void Initialize() override
    {
        AddKey("Android game key", Asset().GameAnalyticsSettings.AndroidGameKey);
        AddKey("Android secret key", Asset().GameAnalyticsSettings.AndroidSecretKey);
    }
};

class AdvertisingSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Advertising";

private:
    void Initialize() override
    {
        const AdvertisingSettings& settings = Asset().AdvertisingSettings;
        AddSwitch("Editor ads", settings.IsEditorAdsEnabled);
        AddSwitch("IronSource", settings.IsIronSourceEnabled);
        AddSwitch("AppLovin", settings.IsAppLovinEnabled);
        // When no ads are enabled, the kinds are left out and the card ends here.
        if (!settings.IsAnyAdsEnabled())
            return;
        AddHeading("Kinds of ad");
        for (const AdType adType : {AdType::Banner, AdType::Interstitial, AdType::RewardedVideo})
            AddSwitch(engine::NameOf(adType), settings.IsAdTypeEnabled(adType));
    }
};

// Shows the ad unit of each kind and then a row for each entry of the adapters' own asset, so the
// card's length follows that list.
class AppLovinSettingsDebugPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "AppLovin";

private:
    void Initialize() override
    {
        const AppLovinSdkSettings& settings = Asset().AppLovinSdkSettings;
        AddKey("SDK key", settings.SdkKey);
        AddHeading("Ad units");
        for (const AdType adType : {AdType::RewardedVideo, AdType::Interstitial, AdType::Banner})
            AddValue(engine::NameOf(adType), settings.AdUnitId(adType));
        AddHeading("Adapters");
        AddValue("AdMob app id", Asset().AdMobSettings.AndroidAppId);
        for (const AdaptersData::AdapterInfo& adapter : SingletonConfigAsset<AdaptersData>::Instance().Data)
            AddValue(adapter.Name, GetTargetSpecificVersion(adapter.Version));
    }

    /// Of "android_1.2_ios_1.3", the half for this platform.
    static std::string GetTargetSpecificVersion(const std::string& version)
    {
        // The count of underscores tells a double version from a plain one. "android_1.2_ios_1.3"
        // has three, the second at position 11, so the first 11 characters, "android_1.2", are
        // kept; "1.2" has none and is returned whole.
        return std::ranges::count(version, '_') < 3 ? version
                                                    : version.substr(0, version.find('_', version.find('_') + 1));
    }
};

class AmazonSettingsPanel final : public AbstractDebugSettingsPanel {
public:
    static constexpr const char* TITLE = "Amazon";

private:
    // A constant, not asked of the plugin as the native version is, so a new plugin does not
    // change this row by itself.
    static constexpr const char* PLUGIN_VERSION = "1.9.0";

    void Initialize() override
    {
        const AmazonSettings& settings = Asset().AmazonSettings;
        AddValue("Plugin version", PLUGIN_VERSION);
        AddValue("Native version", vendors::Bidding().NativeVersion());
        AddValue("App id", settings.AppId.CurrentPlatformValue());
        AddValue("Banner slot", settings.BannerSlotId.CurrentPlatformValue());
        AddValue("Rewarded slot", settings.RewardSlotId.CurrentPlatformValue());
        AddValue("Video slot", settings.InterVideoSlotId.CurrentPlatformValue());
        AddValue("Static slot", settings.InterStaticSlotId.CurrentPlatformValue());
    }
};

// Expands to one template for each type, in the order given. A type needs a public TITLE to be
// listed.
template<class... Panels>
std::vector<engine::Template> TemplatesOf()
{
    return {engine::Template(engine::TypeName(typeid(Panels)), [](engine::GameObject& root) {
        // The card comes first: adding the component runs Initialize, whose rows must follow the
        // title.
        AbstractDebugSettingsPanel::BuildCard(root, Panels::TITLE);
        root.AddComponent<Panels>();
    })...};
}

} // namespace

// The cards are created in this order, since SettingsDebugInfo instantiates them in turn. A new
// panel shows up once its type is listed here.
std::vector<engine::Template> SettingsPanelTemplates()
{
    return TemplatesOf<LoggingSettingsDebugPanel, PrivacyPolicyDebugPanel, ConsentManagerDebugPanel,
                       AnalyticsSettingsDebugPanel, AppMetricaSettingsDebugPanel, AppsFlyerSettingsDebugPanel,
                       OrvAnalyticsSettingsDebugPanel, FirebaseSettingsDebugPanel, FacebookSettingsDebugPanel,
                       GameAnalyticsSettingsDebugPanel, AdvertisingSettingsDebugPanel, AppLovinSettingsDebugPanel,
                       AmazonSettingsPanel>();
}

} // namespace sdk
