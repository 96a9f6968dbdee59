/*
 * Wires the settings buttons once and holds a lock on the banner ad while the popup is shown.
 * Hiding and disabling both release that lock, and a flag keeps the calls to the ad SDK paired.
 */
#include "game/ui/popups/SettingsPopup.h"

#include "engine/canvas/Button.h"
#include "sdk/advertising/HalvorenAdvertising.h"
#include "sdk/privacy/HalvorenPrivacyPolicy.h"

namespace game {

using sdk::HalvorenAdvertising;
using sdk::HalvorenPrivacyPolicy;

void SettingsPopup::OnCreate()
{
    _wiring.closeButton->OnClick.Subscribe(this, &SettingsPopup::Hide);
    _wiring.privacyPolicy->OnClick.Subscribe(this, HalvorenPrivacyPolicy::ShowPrivacyPolicy);
    _wiring.termsOfUse->OnClick.Subscribe(this, HalvorenPrivacyPolicy::ShowTermsOfUse);
    _wiring.privacySettings->OnClick.Subscribe(this, [] {
        // Asked again at the tap, because the answer may have changed since OnShow decided whether
        // to display the button.
        if (HalvorenPrivacyPolicy::IsConsentFormAvailable())
            HalvorenPrivacyPolicy::ShowUpdateConsentForm();
    });
}

void SettingsPopup::OnShow()
{
    _wiring.entrance.Play(Root());
    SetBannerLocked(true);
    _wiring.privacySettings->Host().SetActive(HalvorenPrivacyPolicy::IsConsentFormAvailable());
}

void SettingsPopup::OnHide()
{
    _wiring.entrance.HideBackground();
    SetBannerLocked(false);
}

void SettingsPopup::SetBannerLocked(bool isLocked)
{
    // Acts on changes alone. When OnDisable follows OnHide, the flag is false already and the
    // second unlock is skipped.
    if (std::exchange(_isBannerLocked, isLocked) == isLocked)
        return;
    // The lock and the unlock must name the same reason to match.
    const std::string reason = engine::NameOf(UIPopupType::SETTINGS);
    if (isLocked)
        HalvorenAdvertising::LockAd(sdk::AdType::Banner, reason);
    else
        HalvorenAdvertising::UnlockAd(sdk::AdType::Banner, reason);
}

} // namespace game
