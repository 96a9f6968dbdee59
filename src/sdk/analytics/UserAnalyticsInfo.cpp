/*
 * Builds the device description that goes out with "application_start". Describe joins three
 * sources: the shared DeviceInfo, the record returned by the native data function, and live
 * readings of screen, clock and network. Nearly everything is read at the time of the call; free
 * memory is the exception, being kept from construction. Many numbers are turned into text here,
 * so their format doesn't depend on the vendor that receives them.
 */
#include "sdk/analytics/UserAnalyticsInfo.h"

#include "device/DeviceInfo.h"
#include "device/Reachability.h"
#include "engine/input/Screen.h"
#include "sdk/core/AppUtility.h"
#include "sdk/core/Halvoren.h"
#include "sdk/core/Text.h"
#include "sdk/core/ValueUtility.h"
#include "sdk/settings/Settings.h"
#include "vendors/ConsentForm.h"

namespace sdk {

using device::DeviceInfo;
using engine::Screen;
using std::to_string;

namespace {

// This is 1048576. The 64-bit type matters: 4096 megabytes make 4294967296 bytes, which a 32-bit
// product could not hold.
constexpr std::int64_t BYTES_PER_MEGABYTE = 1 << 20;

} // namespace

// Calls the function at once to record free memory, so the moment of construction decides what
// "ram_free" will report. The pointer must not be null, as it is called here and again in
// Describe.
UserAnalyticsInfo::UserAnalyticsInfo(NativeUserData (*nativeUserData)())
    : _nativeUserData(nativeUserData), _ramFreeSize(nativeUserData().RamFreeSize)
{}

std::string UserAnalyticsInfo::ScreenOrientation() const
{
    return engine::NameOf(Screen::Orientation());
}

float UserAnalyticsInfo::BatteryLevel() const
{
    return DeviceInfo::Current().batteryLevel;
}

std::string UserAnalyticsInfo::BatteryStatus() const
{
    return engine::NameOf(DeviceInfo::Current().batteryStatus);
}

Parameters UserAnalyticsInfo::Describe() const
{
    const DeviceInfo& device = DeviceInfo::Current();
    // One call serves all the native fields below, so they belong to the same reading.
    const NativeUserData native = _nativeUserData();
    Parameters map;
    map.Set("brand", native.BrandName);
    map.Set("manufacturer", native.ManufacturerName);
    map.Set("model", device.model);
    map.Set("os", device.operatingSystem);
    map.Set("api", native.ApiVersion);
    map.Set("battery_level", ValueUtility::ToStringInvariant(BatteryLevel(), 2));
    map.Set("battery_status", BatteryStatus());
    map.Set("is_rooted", native.IsRooted);
    map.Set("is_emulator", native.IsEmulator);

    map.Set("gpu_name", device.gpuName);
    map.Set("gpu_vendor", device.gpuVendor);
    map.Set("graphics_api", device.graphicsApi);
    // Goes through Value to be stored as text, whereas "is_rooted" and "is_emulator" are handed
    // over as booleans.
    map.Set("gpu_is_multithreaded", Value(device.isGpuMultithreaded).ToString());
    map.Set("gpu_size", to_string(device.gpuMegabytes));

    // The key is left out altogether when there is no source text, rather than sent empty.
    if (!native.CpuNameSource.empty())
        map.Set("cpu_info", native.CpuNameSource);
    map.Set("cpu_name", native.CpuName);
    map.Set("cpu_type", device.cpuType);
    map.Set("cpu_vendor", native.CpuVendor);
    map.Set("cpu_cores", to_string(device.cpuCores));
    map.Set("cpu_frequency_max", to_string(native.MaxCpuFrequency));
    map.Set("cpu_frequency_min", to_string(native.MinCpuFrequency));
    // Uses the figure from construction, not native.RamFreeSize, which by now would include the
    // game's own use of memory.
    map.Set("ram_free", to_string(_ramFreeSize));
    map.Set("ram_total", to_string(device.ramMegabytes * BYTES_PER_MEGABYTE));

    map.Set("screen_orientation", ScreenOrientation());
    map.Set("dpi", ValueUtility::ToStringInvariant(Screen::Dpi(), 0));
    map.Set("screen_width", to_string(Screen::Width()));
    map.Set("screen_height", to_string(Screen::Height()));
    map.Set("brightness", ValueUtility::ToStringInvariant(device.brightness, 2));

    map.Set("storage_main_free", to_string(native.MainStorageFreeSize));
    map.Set("storage_main_total", to_string(native.MainStorageTotalSize));
    map.Set("storage_sd_free", to_string(native.ExtendedStorageFreeSize));
    map.Set("storage_sd_total", to_string(native.ExtendedStorageTotalSize));

    map.Set("locale", device.locale);
    // This is local time, so it can be placed exactly only together with "time_zone" below.
    map.Set("time", DateTimeText(engine::Clock::LocalNow()));
    map.Set("time_zone", native.TimeZoneId);
    map.Set("conn_carrier", native.ConnectionCarrierName);
    map.Set("conn_type", device::Reachability());
    map.Set("headphones_plugged", native.IsHeadphonesPlugged);
    // The key appears only when the consent form is in use, since the cached value it reads
    // belongs to that form's data.
    if (Halvoren::GetSettings().PrivacyPolicySettings.UseAdMobConsentForm)
        map.Set("is_gdpr_zone", Resolve<AppUtility>()->GetCachedIntValue(vendors::TcfKeys::GDPR_APPLIES));
    map.Set("engine_version", device.engineVersion);
    map.Set("sdk_version", Halvoren::SDK_VERSION);
    return map;
}

} // namespace sdk
