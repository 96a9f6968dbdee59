/*
 * Builds one loader for interstitials and one for rewarded videos, each walking its ad units from
 * the highest price floor down. AdvertisementWaterfalls::Initialize reads the remote switches,
 * then the units from the settings asset, and joins them per kind. A loader acts on its current
 * unit alone: whoever uses it calls SetNextUnit to go on to the next and ResetLoop to return to
 * the top. The remote configuration must be ready beforehand, or Initialize throws.
 */
#include "sdk/advertising/applovin/AdvertisementWaterfalls.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "sdk/analytics/firebase/RemoteConfigService.h"
#include "sdk/analytics/orv/OrvAnalytics.h"
#include "sdk/core/BuildKind.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

#include <algorithm>

namespace sdk {

using vendors::AdFormat;
using vendors::Mediation;

namespace {

/// Without any units when the asset is missing or malformed.
SettingsSO LoadSettings()
{
    // Assigned only after a successful load, so any failure returns the defaults: switches off and
    // no units.
    SettingsSO settings;
    engine::Guarded([&] {
        if (const auto asset = engine::Assets::TryLoad<SettingsSO>(SettingsSO::PATH))
            settings = *asset;
        else
            Halvoren::GetLogger().LogError("Settings SO doesn't exit");
    });
    return settings;
}

} // namespace

void AdUnit::Read(engine::RecordReader& read)
{
    read("Floor", Floor);
    // The id is the one required field, since a unit cannot be loaded or shown without it.
    read.Required("Id", Id);
}

void WaterfallSettings::Read(engine::RecordReader& read)
{
    read("AndroidEnable", AndroidEnable);
    read("AndroidAdUnits", AndroidAdUnits);
    read("IosEnable", IosEnable);
    read("IosAdUnits", IosAdUnits);
}

void SettingsSO::Read(engine::RecordReader& read)
{
    read("InterstitialSettings", InterstitialSettings);
    read("RewardedSettings", RewardedSettings);
}

AdLoader::AdLoader(AdFormat format, std::vector<AdUnit> units, std::string defaultId) : _format(format)
{
    // An overlong list is dropped whole, not cut: four units give an error and then the default
    // unit alone.
    if (units.size() > MAX_UNITS) {
        Halvoren::GetLogger().LogError(fmt::format("Too many ad units: max - {}, exist - {}", MAX_UNITS, units.size()));
        units.clear();
    }
    // Keeps the list from ever being empty, which CurrentId and the modulo in SetNextUnit both
    // depend on.
    if (units.empty())
        units.push_back({AdFloor::Default, std::move(defaultId)});

    // Relies on AdFloor being declared from the lowest floor to the highest. Units given as Main,
    // High, Main come out as High followed by the two Main ones in their given order.
    std::ranges::stable_sort(units, std::ranges::greater(), &AdUnit::Floor);
    for (const AdUnit& unit : units)
        _unitsIds.push_back(unit.Id);
}

bool AdLoader::SetNextUnit()
{
    // With three units the index goes 0, 1, 2 and back to 0, and only that last step returns true.
    // With a single unit every call returns true.
    _currentAdUnitIndex = (_currentAdUnitIndex + 1) % _unitsIds.size();
    return _currentAdUnitIndex == 0;
}

bool AdLoader::IsAdAvailable() const
{
    // Asks about the current unit only; another unit of the walk may be ready while this is false.
    return Mediation().IsReady(_format, CurrentId());
}

void AdLoader::Load() const
{
    DebugLog::Log(fmt::format("[Waterfall] Load {} {}", Label(), CurrentId()));
    Mediation().Load(_format, CurrentId());
}

void AdLoader::Show(const std::string& placement) const
{
    DebugLog::Log(fmt::format("[Waterfall] Show {} {}", Label(), CurrentId()));
    Mediation().Show(_format, CurrentId(), placement);
}

std::string_view AdLoader::Label() const
{
    return _format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

void RemoteConfigController::Initialize()
{
    DebugLog::Log("[Waterfall] Remote control initialize");
    if (!RemoteConfigService::IsConfigReady())
        throw std::logic_error("FBS remote config is not ready to use");

    const std::string test = RemoteConfigService::GetString(AbNameKey);
    const std::string group = RemoteConfigService::GetString(AbGroupName);
    // Both the test and the group are needed; with either one empty, no A/B properties are sent.
    if (test.empty() || group.empty()) {
        DebugLog::Log("[Waterfall] A/B test disabled.");
    } else {
        DebugLog::Log(fmt::format("[Waterfall] A/B test enabled. Test: {}, Group: {}", test, group));
        OrvAnalytics::Instance().SetAbProperties(FirebaseName, {{test, group}});
    }
    _isInitialized = true;
}

WaterfallSettings RemoteConfigController::GetWaterfallSettings(AdFormat format, const WaterfallSettings& source) const
{
    if (!_isInitialized)
        throw std::logic_error("Remote config data is not initialized");
    // Any format other than Interstitial is read as rewarded, here and in Of and Label.
    const char* key = format == AdFormat::Interstitial ? UseInterstitialWaterfallKey : UseRewardedWaterfallKey;
    // The remote switch replaces the asset's AndroidEnable, whichever way that is set; the units
    // are copied from the asset unchanged.
    return {.AndroidEnable = RemoteConfigService::GetBool(key),
            .AndroidAdUnits = source.AndroidAdUnits,
            .IosAdUnits = source.IosAdUnits};
}

void AdvertisementWaterfalls::Initialize(const std::string& interstitialDefaultId, const std::string& rewardedDefaultId)
{
    RemoteConfigController remoteConfig;
    remoteConfig.Initialize();
    const auto create = [&](AdFormat format, const WaterfallSettings& source, const std::string& defaultId) {
        const WaterfallSettings effective = remoteConfig.GetWaterfallSettings(format, source);
        // When the switch is off the asset's units are withheld, so the loader falls back to the
        // default id. When it is on but the units are missing or too many, the loader falls back
        // too, yet isEnabled stays true: it tells of the switch, not of the units.
        const std::vector<AdUnit> units = effective.IsEnabled() ? effective.Units() : std::vector<AdUnit>();
        return Waterfall{effective.IsEnabled(), AdLoader(format, units, defaultId)};
    };

    const SettingsSO settings = LoadSettings();
    _interstitial = create(AdFormat::Interstitial, settings.InterstitialSettings, interstitialDefaultId);
    _rewarded = create(AdFormat::Rewarded, settings.RewardedSettings, rewardedDefaultId);
}

AdvertisementWaterfalls::Waterfall& AdvertisementWaterfalls::Of(AdFormat format)
{
    // Before Initialize the optional is empty and value() throws std::bad_optional_access.
    return (format == AdFormat::Interstitial ? _interstitial : _rewarded).value();
}

} // namespace sdk
