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

constexpr std::int64_t BYTES_PER_MEGABYTE = 1 << 20;

} // namespace

UserAnalyticsInfo::UserAnalyticsInfo() : _ramFreeSize(DeviceInfo::Current().ramFreeBytes) {}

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
    Parameters map;
    map.Set("brand", device.brand);
    map.Set("manufacturer", device.manufacturer);
    map.Set("model", device.model);
    map.Set("os", device.operatingSystem);
    map.Set("api", device.apiVersion);
    map.Set("battery_level", ValueUtility::ToStringInvariant(BatteryLevel(), 2));
    map.Set("battery_status", BatteryStatus());
    map.Set("is_rooted", device.isRooted);
    map.Set("is_emulator", device.isEmulator);

    map.Set("gpu_name", device.gpuName);
    map.Set("gpu_vendor", device.gpuVendor);
    map.Set("graphics_api", device.graphicsApi);
    map.Set("gpu_is_multithreaded", Value(device.isGpuMultithreaded).ToString());
    map.Set("gpu_size", to_string(device.gpuMegabytes));

    if (!device.cpuInfo.empty())
        map.Set("cpu_info", device.cpuInfo);
    map.Set("cpu_name", device.cpuName);
    map.Set("cpu_type", device.cpuType);
    map.Set("cpu_vendor", device.cpuVendor);
    map.Set("cpu_cores", to_string(device.cpuCores));
    map.Set("cpu_frequency_max", to_string(device.cpuMaxMegahertz));
    map.Set("cpu_frequency_min", to_string(device.cpuMinMegahertz));
    map.Set("ram_free", to_string(_ramFreeSize));
    map.Set("ram_total", to_string(device.ramMegabytes * BYTES_PER_MEGABYTE));

    map.Set("screen_orientation", ScreenOrientation());
    map.Set("dpi", ValueUtility::ToStringInvariant(Screen::Dpi(), 0));
    map.Set("screen_width", to_string(Screen::Width()));
    map.Set("screen_height", to_string(Screen::Height()));
    map.Set("brightness", ValueUtility::ToStringInvariant(device.brightness, 2));

    map.Set("storage_main_free", to_string(device.storageFreeBytes));
    map.Set("storage_main_total", to_string(device.storageTotalBytes));
    map.Set("storage_sd_free", to_string(device.cardFreeBytes));
    map.Set("storage_sd_total", to_string(device.cardTotalBytes));

    map.Set("locale", device.locale);
    map.Set("time", DateTimeText(engine::Clock::LocalNow()));
    map.Set("time_zone", device.timeZone);
    map.Set("conn_carrier", device.carrier);
    map.Set("conn_type", device::Reachability());
    map.Set("headphones_plugged", device.areHeadphonesPlugged);
    if (Halvoren::GetSettings().PrivacyPolicySettings.UseAdMobConsentForm)
        map.Set("is_gdpr_zone", Resolve<AppUtility>()->GetCachedIntValue(vendors::TcfKeys::GDPR_APPLIES));
    map.Set("engine_version", device.engineVersion);
    map.Set("sdk_version", Halvoren::SDK_VERSION);
    return map;
}

} // namespace sdk
