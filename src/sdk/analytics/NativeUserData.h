#pragma once

#include <cstdint>
#include <string>

namespace sdk {

/// What only a platform's plugin can tell of the device. Frequencies are megahertz, and sizes bytes.
struct NativeUserData {
    std::string BrandName;
    std::string ManufacturerName;
    std::string ApiVersion;
    bool IsRooted = false;
    bool IsEmulator = false;
    std::string CpuNameSource;
    std::string CpuName;
    std::string CpuVendor;
    int MinCpuFrequency = 0;
    int MaxCpuFrequency = 0;
    std::int64_t RamFreeSize = 0;
    std::int64_t MainStorageFreeSize = 0;
    std::int64_t MainStorageTotalSize = 0;
    std::int64_t ExtendedStorageFreeSize = 0;
    std::int64_t ExtendedStorageTotalSize = 0;
    std::string ConnectionCarrierName;
    std::string TimeZoneId;
    bool IsHeadphonesPlugged = false;
};

/// Asks the device afresh at each call.
NativeUserData AndroidUserData();
/// Fixed values, for running without the plugin.
NativeUserData EditorWrapperUserData();

} // namespace sdk
