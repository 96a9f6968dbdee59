/*
 * Loads the advertising sections from a settings record and answers lookups by kind of ad or by
 * platform. Each Read fills its own struct, and the nested structs have a Read of their own for
 * their part of the record. The lookups work on the loaded fields and report a missing value by a
 * null pointer, an empty string or a fixed text, depending on the method.
 */
#include "sdk/settings/AdvertisingSettings.h"

#include "sdk/core/Text.h"
#include "sdk/settings/Flags.h"

#include <algorithm>

namespace sdk {

bool AdvertisingSettings::IsAdTypeEnabled(AdType type) const
{
    return HasFlags(SupportedAdModules, type);
}

// Writes the fields directly, so loading does not raise the events that the setters pass to
// ChangeSetting.
void AdvertisingSettings::Read(engine::RecordReader& read)
{
    read("IsEditorAdsEnabled", IsEditorAdsEnabled);
    read("IsIronSourceEnabled", IsIronSourceEnabled);
    read("IsAppLovinEnabled", IsAppLovinEnabled);
    ReadFlags(read, "SupportedAdModules", SupportedAdModules);
}

void AppLovinSdkSettings::AdModuleSettings::Read(engine::RecordReader& read)
{
    // The kind is required because lookups find an entry by it.
    read.Required("AdType", AdType);
    read("IosModuleId", IosModuleId);
    read("AndroidModuleId", AndroidModuleId);
}

// Compares for equality, not by flags: Banner | Interstitial does not match an entry for Banner.
// The first of several equal entries wins. The pointer leads into the vector and lasts only until
// that changes.
const AppLovinSdkSettings::AdModuleSettings* AppLovinSdkSettings::GetAdModuleSettingsForAdType(AdType type) const
{
    const auto found = std::ranges::find(AdModulesSettings, type, &AdModuleSettings::AdType);
    return found == AdModulesSettings.end() ? nullptr : &*found;
}

// An entry with no id gives the same empty result as a missing entry.
std::string AppLovinSdkSettings::AdUnitId(AdType type) const
{
    const AdModuleSettings* module = GetAdModuleSettingsForAdType(type);
    return module ? module->AndroidModuleId : "";
}

void AppLovinSdkSettings::Read(engine::RecordReader& read)
{
    read("SdkKey", SdkKey);
    read("AdModulesSettings", AdModulesSettings);
    read("AppLovinBannerPosition", AppLovinBannerPosition);
    read("BannerBackgroundColor", BannerBackgroundColor);
}

void IronSourceSettings::Read(engine::RecordReader& read)
{
    read("IosAppKey", IosAppKey);
    read("AndroidAppKey", AndroidAppKey);
    read("BannerPosition", BannerPosition);
    read("BannerSize", BannerSize);
}

bool AdMobSettings::operator==(const AdMobSettings& other) const
{
    return EqualsIgnoringCase(IosAppId, other.IosAppId) && EqualsIgnoringCase(AndroidAppId, other.AndroidAppId);
}

// Must agree with operator==, so the case is levelled before hashing. The line break keeps the
// pair "ab", "c" apart from "a", "bc".
std::size_t AdMobSettings::GetHashCode() const
{
    return std::hash<std::string>()(ToUpper(IosAppId + '\n' + AndroidAppId));
}

void AdMobSettings::Read(engine::RecordReader& read)
{
    read("IosAppId", IosAppId);
    read("AndroidAppId", AndroidAppId);
}

// In the editor the result is a message, not an empty string, so a test for emptiness does not
// detect it.
std::string PlatformSpecificStringSetting::CurrentPlatformValue(Platform platform) const
{
    if (platform == Platform::Editor)
        return UnsupportedPlatformValue;
    return platform == Platform::Ios ? Ios : Android;
}

// The conditional yields the chosen member itself, which is then assigned. In the editor the value
// is dropped.
void PlatformSpecificStringSetting::SetCurrentPlatformValue(std::string value, Platform platform)
{
    if (platform != Platform::Editor)
        (platform == Platform::Ios ? Ios : Android) = std::move(value);
}

void PlatformSpecificStringSetting::Read(engine::RecordReader& read)
{
    read("Ios", Ios);
    read("Android", Android);
}

// Each entry holds an iOS and an Android value of its own.
void AmazonSettings::Read(engine::RecordReader& read)
{
    read("AppId", AppId);
    read("BannerSlotId", BannerSlotId);
    read("RewardSlotId", RewardSlotId);
    read("InterVideoSlotId", InterVideoSlotId);
    read("InterStaticSlotId", InterStaticSlotId);
}

void AdaptersData::AdapterInfo::Read(engine::RecordReader& read)
{
    read("Name", Name);
    read("Version", Version);
}

void AdaptersData::Read(engine::RecordReader& read)
{
    read("Data", Data);
}

} // namespace sdk
