/*
 * Opens the shop and shows or hides the mark on the button that leads there.
 */
#include "game/ui/shop/UIShopButton.h"

#include "game/player/TinyPlayerData.h"
#include "game/services/ShopController.h"
#include "game/ui/shop/UIShopPanel.h"

namespace game {

void UIShopButton::G_OpenShop()
{
    UIShopPanel::Instance()->Show();
    // Coins and owned items can change while the shop is open, so the mark is worked out again
    // when it hides.
    UIShopPanel::Instance()->SetOnHideCallback(engine::Bind(this, &UIShopButton::RefreshNotification));
}

void UIShopButton::RefreshNotification()
{
    _wiring.shopNotification->SetActive(ShouldEnableExclamationMark());
}

bool UIShopButton::ShouldEnableExclamationMark()
{
    const ShopController& shop = *ShopController::Instance();
    const auto isAllOwned = [&](ShopItemType family) { return shop.IsAllItemsPurchased(family); };
    // At a price of 500, a balance of 500 lights the mark while some family is incomplete; with
    // all families owned, no balance does.
    return TinyPlayerData::Coins() >= shop.GetSkinsPrice() &&
           !std::ranges::all_of(engine::EnumValues<ShopItemType>(), isAllOwned);
}

} // namespace game
