#pragma once

#include "engine/core/Event.h"
#include "sdk/advertising/AdType.h"
#include "sdk/core/Value.h"

namespace sdk {

/// The record that travels with every ad event. Each mediation derives a filler for its own ad information.
struct AbstractAdActionParams {
    static constexpr std::string_view BannerAdTypeName = "banner";
    static constexpr std::string_view InterstitialAdTypeName = "interstitial";
    static constexpr std::string_view RewardedVideoAdTypeName = "video";

    Parameters ImpressionParameters;
    std::string MediationName;
    sdk::AdType AdType = AdType::None;
    AdActionResultType ActionResultType = AdActionResultType::Unknown;
    int ErrorCode = 0;
    std::string ErrorMessage;
    std::string AdNetworkName;
    std::string AdFormatName;
    std::string CountryCode;
    double Revenue = 0; ///< US dollars.
    std::string Placement;
    std::string CreativeId;

    void SetError(int code, std::string message);
    /// Never below 0: a mediation reports an unknown revenue as negative.
    void SetRevenue(double revenue);
    std::string AdTypeName() const;
};

/// The record as its readers get it, and as the ad modules do while they complete it.
using IAdActionParams = const AbstractAdActionParams;
using IAdActionParamsWriter = AbstractAdActionParams;

/// The events of an ad's life that each level of advertising raises in turn: the modules, their controllers and the
/// manager. Each level adds the others that it has.
struct AdLifeEvents {
    /// A load has ended, well or not.
    engine::Event<IAdActionParams&> OnAdRespond;
    engine::Event<IAdActionParams&> OnAdTryShow;
    /// Also when the ad failed to open.
    engine::Event<IAdActionParams&> OnAdOpened;
    engine::Event<IAdActionParams&> OnAdClosed;
};

} // namespace sdk
