#pragma once

#include "engine/scene/Component.h"
#include "sdk/analytics/AnalyticsUserService.h"
#include "vendors/AppsFlyer.h"

namespace sdk {

/// Passes on where the installation came from, without the device's advertising ids, and only when that has changed
/// since it was last passed on.
class AppsFlyerListener final : public engine::Component,
                                public vendors::IConversionListener,
                                public IConversionSource {
public:
    static constexpr std::string_view ConversionHashKey = "HalvorenSDK.AppsFlyer.ConversionHash";

    std::string_view ServiceName() const override { return "AppsFlyer"; }
    void OnConversionDataSuccess(const std::string& json) override;
    /// Until this call no vendor would hear of the data, so the latest is held.
    void StartForwarding();

    /// Installations have it stored, so its arithmetic must never change.
    static int HashOf(const Parameters& conversion);

private:
    void Forward();

    Parameters _heldConversion;
    bool _isForwarding = false;
};

} // namespace sdk
