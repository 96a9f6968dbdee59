#include "sdk/analytics/NativeUserData.h"

#include "device/DeviceInfo.h"

namespace sdk {

NativeUserData AndroidUserData()
{
    const device::DeviceInfo& device = device::DeviceInfo::Current();
    return {.BrandName = device.brand,
            .ManufacturerName = device.manufacturer,
            .ApiVersion = device.apiVersion,
            .IsRooted = device.isRooted,
            .IsEmulator = device.isEmulator,
            .CpuNameSource = device.cpuInfo,
            .CpuName = device.cpuName,
            .CpuVendor = device.cpuVendor,
            .MinCpuFrequency = device.cpuMinMegahertz,
            .MaxCpuFrequency = device.cpuMaxMegahertz,
            .RamFreeSize = device.ramFreeBytes,
            .MainStorageFreeSize = device.storageFreeBytes,
            .MainStorageTotalSize = device.storageTotalBytes,
            .ExtendedStorageFreeSize = device.cardFreeBytes,
            .ExtendedStorageTotalSize = device.cardTotalBytes,
            .ConnectionCarrierName = device.carrier,
            .TimeZoneId = device.timeZone,
            .IsHeadphonesPlugged = device.areHeadphonesPlugged};
}

// Only the time zone is real here. Fields that aren't named keep the struct's defaults, so sizes
// and frequencies are 0, flags are false and CpuNameSource is empty, which makes
// UserAnalyticsInfo::Describe leave out "cpu_info".
NativeUserData EditorWrapperUserData()
{
    constexpr const char* BRAND = "Editor Brand Name";
    return {.BrandName = BRAND,
            .ManufacturerName = BRAND,
            .ApiVersion = "1.0",
            .CpuName = "Editor CPU Name",
            .CpuVendor = BRAND,
            .ConnectionCarrierName = "Editor",
            .TimeZoneId = device::DeviceInfo::Current().timeZone};
}

} // namespace sdk
