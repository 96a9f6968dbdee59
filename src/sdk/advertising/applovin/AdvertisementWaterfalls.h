#pragma once

// Waterfalls: up to three ad units of one kind, each with a price floor, tried from the highest floor down.

#include "vendors/Mediation.h"

namespace engine {
class RecordReader;
}

namespace sdk {

ENGINE_ENUM(AdFloor, Default, Main, Medium, High);

struct AdUnit {
    AdFloor Floor = AdFloor::Default;
    std::string Id;

    void Read(engine::RecordReader& read);
};

/// One kind's units. Remote configuration overrules the asset's switches.
struct WaterfallSettings {
    bool AndroidEnable = false;
    std::vector<AdUnit> AndroidAdUnits;
    bool IosEnable = false;
    std::vector<AdUnit> IosAdUnits;

    bool IsEnabled() const { return AndroidEnable; }
    const std::vector<AdUnit>& Units() const { return AndroidAdUnits; }

    void Read(engine::RecordReader& read);
};

/// The asset at PATH.
struct SettingsSO {
    static constexpr const char* PATH = "WaterfallSettings";

    WaterfallSettings InterstitialSettings;
    WaterfallSettings RewardedSettings;

    void Read(engine::RecordReader& read);
};

/// Walks one kind's units, and loads and shows the current one.
class AdLoader {
public:
    static constexpr std::size_t MAX_UNITS = 3;

    /// No units, or too many (an error), leave it with the default unit alone.
    AdLoader(vendors::AdFormat format, std::vector<AdUnit> units, std::string defaultId);

    /// The highest floor first; equal floors keep their order.
    const std::vector<std::string>& UnitsIds() const { return _unitsIds; }
    const std::string& CurrentId() const { return _unitsIds[_currentAdUnitIndex]; }
    /// True when that was the last unit, and the walk begins again.
    bool SetNextUnit();
    void ResetLoop() { _currentAdUnitIndex = 0; }

    bool IsAdAvailable() const;
    void Load() const;
    void Show(const std::string& placement) const;

private:
    std::string_view Label() const;

    vendors::AdFormat _format;
    std::vector<std::string> _unitsIds;
    std::size_t _currentAdUnitIndex = 0;
};

/// Reads the waterfalls' switches from remote configuration, and reports this device's A/B test group.
class RemoteConfigController {
public:
    static constexpr const char* UseInterstitialWaterfallKey = "use_interstitial_waterfall";
    static constexpr const char* UseRewardedWaterfallKey = "use_rewarded_waterfall";
    static constexpr const char* AbNameKey = "ab_name";
    static constexpr const char* AbGroupName = "ab_group_name";
    static constexpr const char* FirebaseName = "FBS";

    /// Throws while remote configuration is not ready.
    void Initialize();
    /// The units of `source` under the remote switch. Throws before Initialize.
    WaterfallSettings GetWaterfallSettings(vendors::AdFormat format, const WaterfallSettings& source) const;

private:
    bool _isInitialized = false;
};

/// The loaders of interstitials and rewarded videos. The switches are read once in a run.
class AdvertisementWaterfalls {
public:
    /// A kind whose waterfall is off, or whose units cannot be used, gets its default unit.
    void Initialize(const std::string& interstitialDefaultId, const std::string& rewardedDefaultId);

    // Valid after Initialize.
    AdLoader& Loader(vendors::AdFormat format) { return Of(format).loader; }
    bool IsEnabled(vendors::AdFormat format) { return Of(format).isEnabled; }

private:
    struct Waterfall {
        bool isEnabled;
        AdLoader loader;
    };

    Waterfall& Of(vendors::AdFormat format);

    std::optional<Waterfall> _interstitial;
    std::optional<Waterfall> _rewarded;
};

} // namespace sdk
