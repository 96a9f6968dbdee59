/*
 * Fills in the error and revenue of an ad event's record and gives its kind of ad a short name.
 */
#include "sdk/advertising/AdActionParams.h"

#include "sdk/core/Halvoren.h"
#include "sdk/core/Logger.h"

namespace sdk {

void AbstractAdActionParams::SetError(int code, std::string message)
{
    ErrorCode = code;
    ErrorMessage = std::move(message);
}

void AbstractAdActionParams::SetRevenue(double revenue)
{
    // A NaN fails the comparison as well, so it is stored as 0.
    Revenue = revenue > 0 ? revenue : 0;
}

std::string AbstractAdActionParams::AdTypeName() const
{
    switch (AdType) {
    case AdType::Banner: return std::string(BannerAdTypeName);
    case AdType::Interstitial: return std::string(InterstitialAdTypeName);
    case AdType::RewardedVideo: return std::string(RewardedVideoAdTypeName);
    // Falls out of the switch without an error line and comes back as its enum name.
    case AdType::None: break;
    default: Halvoren::GetLogger().LogError("Unsupported AdType: " + engine::NameOf(AdType));
    }
    return engine::NameOf(AdType);
}

} // namespace sdk
