/*
 * Offers the hat held in ShopController::PickedHatItem for a rewarded ad, then moves on to the
 * level complete panel. Taking the hat buys, selects and counts it; declining only ends the offer
 * and goes through an interstitial step. Both ways clear the picked hat, which marks the offer as
 * over.
 */
#include "game/ui/panels/UIHatsPromoPanel.h"

#include "engine/canvas/Image.h"
#include "game/config/AdsConfig.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ShopController.h"
#include "game/services/screens/ScreenService.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/shop/CreaturePreview.h"
#include "game/ui/widgets/UIRewardeButtonView.h"

namespace game {

namespace {

constexpr char PLACEMENT[] = "hats_preview_panel";

void ShowCompletePanel()
{
    Service<ScreenService>().ShowPanelByType(UIPanelType::LEVEL_COMPLETE_PANEL, PreviousPanel::Hide);
}

void EndOffer()
{
    ShopController::PickedHatItem = nullptr;
    ShopController::Instance()->SkipActualHatConfig();
}

void GrantHat()
{
    // An empty pointer means that the offer has ended, so a repeated reward grants nothing. The
    // local copy keeps the item alive whatever happens to the shared pointer during the purchase.
    const std::shared_ptr<ShopHatItemConfig> hat = ShopController::PickedHatItem;
    if (!hat)
        return;
    ShopController::Instance()->Purchase(hat, GiftProgressReset::IfLastGift);
    TinyPlayerData::SetSelectedHatName(hat->ID);
    ShopController::CountUnlock(ShopItemType::Hats);
    EndOffer();
    ShowCompletePanel();
}

} // namespace

void UIHatsPromoPanel::OnShow()
{
    _wiring.rewardedButton->RefreshState(PLACEMENT);
    _wiring.noThanksButton->SetActive(false);
    // Each showing restarts the wait, so an older timer cannot reveal the button early.
    _noThanksDelay.Kill();
    const auto delay = static_cast<float>(GetAdsConfig().NoThanksDelay);
    _noThanksDelay = engine::Tween::DelayedCall(this, delay, [this] { ShowNoThanks(); }).SetUnscaled(false);
    if (ShopController::PickedHatItem)
        _wiring.hatRenderIcon->SetSprite(ShopController::PickedHatItem->Icon);
}

void UIHatsPromoPanel::OnHide()
{
    // The preview controller may already be gone when the panel hides.
    if (CreatureUIPreviewController* preview = CreatureUIPreviewController::Instance())
        preview->ClearHats();
}

void UIHatsPromoPanel::ShowNoThanks()
{
    _wiring.noThanksButton->SetActive(true);
}

void UIHatsPromoPanel::G_GetHat()
{
    TryShowRewardedAd(PLACEMENT, ClickReport::Send, engine::Bind(this, GrantHat));
}

void UIHatsPromoPanel::G_NoThanks()
{
    // The offer ends before the interstitial step, so a reward that came in afterwards would find
    // no hat to grant.
    EndOffer();
    ContinueAfterInterstitial(PLACEMENT, engine::Bind(this, ShowCompletePanel));
}

} // namespace game
