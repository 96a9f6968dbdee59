/*
 * Loads the core, logging and privacy sections from their records, and settles which log level is
 * in force. That level comes from two sources: an override kept in the preferences, and the level
 * configured for the kind of build, which applies when there is no valid override.
 */
#include "sdk/settings/CoreSettings.h"

#include "engine/assets/Record.h"
#include "engine/storage/Preferences.h"
#include "sdk/core/BuildKind.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Text.h"

namespace sdk {

using engine::Preferences;

// Writes the fields directly rather than through the setters, so loading raises no change event.
void CoreSettings::Read(engine::RecordReader& read)
{
    read("IsPrivacyPolicyEnabled", IsPrivacyPolicyEnabled);
    read("IsAttEnabled", IsAttEnabled);
    read("IsAnalyticsEnabled", IsAnalyticsEnabled);
    read("IsAdvertisingEnabled", IsAdvertisingEnabled);
    read("UseInAppWebPresenter", UseInAppWebPresenter);
}

LogLevel LoggingSettings::EnvironmentLogLevel(Platform platform) const
{
    // The editor is tested first, so its level applies there whatever the build kind.
    if (platform == Platform::Editor)
        return EditorLogLevel;
    return IsDevelopmentBuild() ? DebugBuildLogLevel : ReleaseBuildLogLevel;
}

std::optional<LogLevel> LoggingSettings::OverridenLogLevel() const
{
    const std::string stored = Preferences::GetString(LOG_LEVEL_KEY);
    for (const LogLevel level : engine::EnumValues<LogLevel>())
        if (EqualsIgnoringCase(stored, engine::NameOf(level)))
            return level;
    // Text that matches no level counts as no override, so CurrentLogLevel falls back to the
    // build's level.
    return std::nullopt;
}

void LoggingSettings::SetOverridenLogLevel(std::optional<LogLevel> level) const
{
    // Storing the build's own level would pin it against later changes of the configured one. With
    // the default levels, a release build given Warning deletes the key, while Info is stored.
    if (!level || level == EnvironmentLogLevel())
        Preferences::DeleteKey(LOG_LEVEL_KEY);
    else
        Preferences::SetString(LOG_LEVEL_KEY, engine::NameOf(*level));
}

void LoggingSettings::Read(engine::RecordReader& read)
{
    read("EditorLogLevel", EditorLogLevel);
    read("DebugBuildLogLevel", DebugBuildLogLevel);
    read("ReleaseBuildLogLevel", ReleaseBuildLogLevel);
    read("IsIosDebugBuildLogsInConsoleEnabled", IsIosDebugBuildLogsInConsoleEnabled);
}

void PrivacyPolicySettings::SetPrivacyPolicyTexts(std::shared_ptr<sdk::PrivacyPolicyTexts> texts)
{
    // Null is logged and the earlier texts stay in place.
    if (texts)
        PrivacyPolicyTexts = std::move(texts);
    else
        Halvoren::GetLogger().LogError("Texts overrides object is null!");
}

void PrivacyPolicySettings::Read(engine::RecordReader& read)
{
    read("PrivacyPolicyPrefab", PrivacyPolicyPrefab);
    read("IosPrivacyPolicyLink", IosPrivacyPolicyLink);
    read("IosTermsLink", IosTermsLink);
    read("AndroidPrivacyPolicyLink", AndroidPrivacyPolicyLink);
    read("AndroidTermsLink", AndroidTermsLink);
    read("UseAdMobConsentForm", UseAdMobConsentForm);
}

} // namespace sdk
