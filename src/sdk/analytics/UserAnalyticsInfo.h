#pragma once

#include "sdk/analytics/NativeUserData.h"
#include "sdk/core/Value.h"

namespace sdk {

/// What analytics knows of the player's device.
class IUserAnalyticsInfo {
public:
    virtual ~IUserAnalyticsInfo() = default;

    virtual std::string ScreenOrientation() const = 0;
    /// In 0..1.
    virtual float BatteryLevel() const = 0;
    virtual std::string BatteryStatus() const = 0;
    /// The parameters of "application_start", as they stand now.
    virtual Parameters Describe() const = 0;
};

class UserAnalyticsInfo final : public IUserAnalyticsInfo {
public:
    explicit UserAnalyticsInfo(NativeUserData (*nativeUserData)() = AndroidUserData);

    std::string ScreenOrientation() const override;
    float BatteryLevel() const override;
    std::string BatteryStatus() const override;
    Parameters Describe() const override;

private:
    NativeUserData (*_nativeUserData)();
    std::int64_t _ramFreeSize; ///< Bytes, before the game has loaded anything.
};

} // namespace sdk
