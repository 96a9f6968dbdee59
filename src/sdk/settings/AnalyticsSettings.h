/*
 * Holds the analytics configuration as plain data: one section with the vendors' on/off switches,
 * and a section of keys or options for each vendor. Settings::Read hands every section its own
 * record, and each section fills itself through its Read method. The switch setters all go through
 * ChangeSetting, which stores the value and raises the matching event only on a real change.
 * SettingsInstaller later reads the switches to decide which vendor sections are bound in the
 * locator.
 */
#pragma once

// The settings sections of the analytics module and of its vendors. Their keys are never logged or shown.

#include "engine/core/Enum.h"
#include "sdk/settings/Switch.h"

namespace engine {
class RecordReader;
}

namespace sdk {

struct AnalyticsSettings {
    // The events are static, so they belong to no single AnalyticsSettings object: a handler hears
    // changes made to any of them, and gets only the new value.
    static inline engine::Event<bool> OnAppMetricaAvailabilityValueChange;
    static inline engine::Event<bool> OnAppsFlyerAvailabilityValueChange;
    static inline engine::Event<bool> OnGameAnalyticsAvailabilityValueChange;
    static inline engine::Event<bool> OnFacebookAnalyticsAvailabilityValueChange;
    static inline engine::Event<bool> OnFirebaseAvailabilityValueChange;
    static inline engine::Event<bool> OnOrvAnalyticsAvailabilityValueChange;

    /// Reports a level's milestone again even when a level as high was completed last.
    bool UseLegacyEventSystem = false;
    // A vendor's switch counts only while CoreSettings::IsAnalyticsEnabled is on too, since
    // SettingsInstaller otherwise binds no analytics section. Assigning a switch directly raises
    // no event; the setters do.
    bool IsFacebookEnabled = false;
    bool IsGameAnalyticsEnabled = false;
    bool IsAppMetricaEnabled = false;
    bool IsAppsFlyerEnabled = false;
    bool IsFirebaseEnabled = false;
    bool IsOrvAnalyticsEnabled = false;
    float HeartbeatsInterval = 30; ///< Seconds.

    // SettingsInstaller asks this before binding any analytics section. A new vendor's switch must
    // be counted here, or its section stays unbound when it is the only one on.
    bool IsAnyAnalyticsEnabled() const;
    // The field is written before the event is raised, so a handler that reads it sees the new
    // value. Starting from false, two calls with true raise the event once.
    void SetFacebookEnabled(bool on)
    {
        ChangeSetting(IsFacebookEnabled, on, OnFacebookAnalyticsAvailabilityValueChange);
    }
    void SetGameAnalyticsEnabled(bool on)
    {
        ChangeSetting(IsGameAnalyticsEnabled, on, OnGameAnalyticsAvailabilityValueChange);
    }
    void SetAppMetricaEnabled(bool on) { ChangeSetting(IsAppMetricaEnabled, on, OnAppMetricaAvailabilityValueChange); }
    void SetAppsFlyerEnabled(bool on) { ChangeSetting(IsAppsFlyerEnabled, on, OnAppsFlyerAvailabilityValueChange); }
    void SetFirebaseEnabled(bool on) { ChangeSetting(IsFirebaseEnabled, on, OnFirebaseAvailabilityValueChange); }
    void SetOrvAnalyticsEnabled(bool on)
    {
        ChangeSetting(IsOrvAnalyticsEnabled, on, OnOrvAnalyticsAvailabilityValueChange);
    }
    /// Never below 0.
    void SetHeartbeatsInterval(float seconds);
    void Read(engine::RecordReader& read);
};

struct AppMetricaSettings {
    std::string ApiKey;

    void Read(engine::RecordReader& read);
};

struct AppsFlyerSettings {
    std::string IosDevKey;
    std::string AndroidDevKey;
    std::string IosAppId;

    void Read(engine::RecordReader& read);
};

struct FacebookSDKSettings {
    std::string AppName;
    std::string AppId;
    std::string ClientToken;

    void Read(engine::RecordReader& read);
};

struct GameAnalyticsSettings {
    std::string IosGameKey;
    std::string IosSecretKey;
    std::string AndroidGameKey;
    std::string AndroidSecretKey;

    void Read(engine::RecordReader& read);
};

/// Flags.
ENGINE_ENUM(FirebaseModule, None = 0, Analytics = 1, Crashlytics = 2, RemoteConfig = 4);

// The modules are single bits that combine: Analytics (1) with RemoteConfig (4) is 5. A new module
// needs an unused power of two, such as 8, or it would overlap the others.
struct FirebaseSettings {
    static inline engine::Event<FirebaseModule> ActiveModulesUpdated;

    /// For the debug panel only: analytics and remote configuration run whenever Firebase is on.
    FirebaseModule ActiveModules = FirebaseModule::None;

    /// Analytics is always among them.
    void SetActiveModules(FirebaseModule modules);
    bool IsFirebaseEnabled() const;
    bool IsModuleActive(FirebaseModule module) const;
    void Read(engine::RecordReader& read);
};

struct OrvAnalyticsSettings {
    // Both server names start as separate copies of this, so changing one leaves the other as it
    // was.
    static constexpr const char* DefaultServerName = "EU1";

    std::string IosApiKey;
    std::string AndroidApiKey;
    std::string IosServerName = DefaultServerName;
    std::string AndroidServerName = DefaultServerName;

    const std::string& PlatformApiKey() const { return AndroidApiKey; }
    const std::string& PlatformServerName() const { return AndroidServerName; }
    void Read(engine::RecordReader& read);
};

} // namespace sdk
