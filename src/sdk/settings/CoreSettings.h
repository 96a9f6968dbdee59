#pragma once

// The settings sections of the SDK's core and of the privacy module.

#include "engine/scene/Template.h"
#include "sdk/core/Logger.h"
#include "sdk/core/Platform.h"
#include "sdk/privacy/PrivacyPolicyTexts.h"
#include "sdk/settings/Switch.h"

namespace engine {
class RecordReader;
}

namespace sdk {

/// Which modules are installed.
struct CoreSettings {
    static inline engine::Event<bool> OnPrivacyPolicyAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAttAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAnalyticsModuleAvailabilityStatusChanged;
    static inline engine::Event<bool> OnAdvertisingModuleAvailabilityStatusChanged;
    static inline engine::Event<bool> OnUseInAppWebPresenterStatusChanged;

    bool IsPrivacyPolicyEnabled = true;
    bool IsAttEnabled = true;
    bool IsAnalyticsEnabled = true;
    bool IsAdvertisingEnabled = true;
    bool UseInAppWebPresenter = true;

    void SetPrivacyPolicyEnabled(bool on)
    {
        ChangeSetting(IsPrivacyPolicyEnabled, on, OnPrivacyPolicyAvailabilityStatusChanged);
    }
    void SetAttEnabled(bool on) { ChangeSetting(IsAttEnabled, on, OnAttAvailabilityStatusChanged); }
    void SetAnalyticsEnabled(bool on)
    {
        ChangeSetting(IsAnalyticsEnabled, on, OnAnalyticsModuleAvailabilityStatusChanged);
    }
    void SetAdvertisingEnabled(bool on)
    {
        ChangeSetting(IsAdvertisingEnabled, on, OnAdvertisingModuleAvailabilityStatusChanged);
    }
    void SetUseInAppWebPresenter(bool on)
    {
        ChangeSetting(UseInAppWebPresenter, on, OnUseInAppWebPresenterStatusChanged);
    }
    void Read(engine::RecordReader& read);
};

struct LoggingSettings {
    static constexpr std::string_view LOG_LEVEL_KEY = "HalvorenSDK.Logging.LogLevel";

    LogLevel EditorLogLevel = LogLevel::Info;
    LogLevel DebugBuildLogLevel = LogLevel::Info;
    LogLevel ReleaseBuildLogLevel = LogLevel::Warning;
    bool IsIosDebugBuildLogsInConsoleEnabled = true;

    /// The level of this kind of build.
    LogLevel EnvironmentLogLevel(Platform platform = CURRENT_PLATFORM) const;
    /// The level kept in the preferences, if it is a level's name in any letter case.
    std::optional<LogLevel> OverridenLogLevel() const;
    /// None, or the build's own level, removes the override.
    void SetOverridenLogLevel(std::optional<LogLevel> level) const;
    LogLevel CurrentLogLevel() const { return OverridenLogLevel().value_or(EnvironmentLogLevel()); }
    /// Whether vendors should log verbosely.
    bool IsExternalSdkInfoLogEnabled() const { return CurrentLogLevel() == LogLevel::Info; }
    void Read(engine::RecordReader& read);
};

struct PrivacyPolicySettings {
    static inline engine::Event<bool> OnAdMobAvailabilityStatusChanged;

    engine::Template PrivacyPolicyPrefab;
    std::string IosPrivacyPolicyLink;
    std::string IosTermsLink;
    std::string AndroidPrivacyPolicyLink;
    std::string AndroidTermsLink;
    bool UseAdMobConsentForm = false;
    /// Kept with the settings only: the window shows the texts that are bound in the locator.
    std::shared_ptr<sdk::PrivacyPolicyTexts> PrivacyPolicyTexts;

    void SetUseAdMobConsentForm(bool on) { ChangeSetting(UseAdMobConsentForm, on, OnAdMobAvailabilityStatusChanged); }
    void SetPrivacyPolicyTexts(std::shared_ptr<sdk::PrivacyPolicyTexts> texts);
    void Read(engine::RecordReader& read);
};

} // namespace sdk
