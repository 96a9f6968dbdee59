#pragma once

#include "engine/core/Enum.h"

#include <cstdint>

namespace device {

ENGINE_ENUM(BatteryStatus, Unknown, Charging, Discharging, NotCharging, Full);

/// What the platform tells about the application and the device. The platform is always Android, and the hardware a
/// fixed, plausible phone, so that nothing about the real machine reaches the journal and runs repeat exactly.
struct DeviceInfo {
    std::string platform = "Android";
    std::string applicationId = "example.marovane";
    std::string applicationVersion;
    std::string engineVersion;

    std::string brand = "Generic";
    std::string manufacturer = "Generic";
    std::string model = "Generic Phone 1";
    std::string operatingSystem = "Android OS 13 / API-33";
    std::string apiVersion = "33";
    bool isRooted = false;
    bool isEmulator = false;

    std::string gpuName = "Generic GPU";
    std::string gpuVendor = "Generic";
    std::string graphicsApi = "OpenGL ES 3.0";
    bool isGpuMultithreaded = false;
    int gpuMegabytes = 1024;

    std::string cpuInfo;
    std::string cpuName = "Generic CPU";
    std::string cpuType = "ARM64";
    std::string cpuVendor = "Generic";
    int cpuCores = 8;
    int cpuMinMegahertz = 600;
    int cpuMaxMegahertz = 2400;

    int ramMegabytes = 4096;
    std::int64_t ramFreeBytes = 2LL << 30;
    std::int64_t storageFreeBytes = 32LL << 30;
    std::int64_t storageTotalBytes = 64LL << 30;
    std::int64_t cardFreeBytes = 0;
    std::int64_t cardTotalBytes = 0;

    float batteryLevel = 0.85f;
    BatteryStatus batteryStatus = BatteryStatus::Discharging;
    float brightness = 0.5f;
    bool areHeadphonesPlugged = false;
    std::string locale = "en-US";
    std::string timeZone = "UTC";
    std::string carrier;

    static const DeviceInfo& Current();
};

/// Names this run of the application: the same until the process ends, and another at the next launch.
std::int64_t SessionId();
void SetSessionId(std::int64_t id);

} // namespace device
