/*
 * Runs the shop window: a gallery of item pages, an unlock button priced for the current page's
 * family, and a rewarded ad that gives coins. The pages are built on the first Show; each opening
 * then subscribes to currency and page changes, and Hide drops both. An unlock takes the coins
 * here and leaves the choice of item to the page, which gets a callback to refresh the buttons.
 */
#include "game/ui/shop/UIShopPanel.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/shop/UISwipeGalleryPage.h"
#include "game/ui/widgets/SwapStateButton.h"
#include "game/ui/widgets/UIFxController.h"
#include "game/ui/widgets/UIRewardeButtonView.h"
#include "game/ui/widgets/UISwipeGallery.h"

namespace game {

namespace {

constexpr char MORE_COINS_PLACEMENT[] = "get_morecoins_rv";

const ShopConfig& Config()
{
    return ShopController::Instance()->Config();
}

} // namespace

void UIShopPanel::OnCreate()
{
    _instance = this;
    Hide();
}

void UIShopPanel::Show()
{
    // Returning while already open keeps the events below from being subscribed twice.
    if (IsActive())
        return;
    _wiring.root->SetActive(true);
    _wiring.rewardedAmount->SetText("+" + std::to_string(Config().VideoCoinsAmount));
    if (!_isInitialized)
        BuildPages();

    _subscriptions.Add(TinyPlayerData::OnCurrencyChanged.Subscribe(this, &UIShopPanel::RefreshPurchaseButtonsState));
    _subscriptions.Add(_wiring.swipeGallery->OnPageChange.Subscribe(this, &UIShopPanel::OnPageChange_Handler));
    // Pages outlive a Hide, so their cells are brought up to date on each opening.
    for (const engine::Ref<UISwipeGalleryPage>& page : _wiring.pages)
        page->RefreshItems();
    // The subscriptions report only later changes, so the price, buttons and arrows are set once
    // by hand.
    OnPageChange_Handler();
}

void UIShopPanel::Hide()
{
    _subscriptions.Clear();
    _wiring.root->SetActive(false);
    // The callback isn't cleared after it runs, so it fires on each later Hide too, with the root
    // already inactive.
    if (_onHideCallback)
        _onHideCallback();
}

void UIShopPanel::BuildPages()
{
    const auto fill = [this](UISwipeGalleryPage& page, const engine::Template& cell, const auto& items) {
        page.PopulateItems(_wiring.gridPrefab, cell, {items.begin(), items.end()});
        page.OnGridChange = engine::Bind(this, &UIShopPanel::RefreshPurchaseButtonsState);
    };
    // Pages are matched by position, so the wiring must list skins, creatures and hats in this
    // order.
    fill(*_wiring.pages[0], _wiring.itemSkinPrefab, Config().Skins);
    fill(*_wiring.pages[1], _wiring.itemCreaturePrefab, Config().Creatures);
    fill(*_wiring.pages[2], _wiring.itemHatsPrefab, Config().Hats);
    _wiring.swipeGallery->Initialize();
    _isInitialized = true;
}

UISwipeGalleryPage& UIShopPanel::CurrentPage() const
{
    // The gallery's item number doubles as the page index, so the gallery and the wired pages must
    // keep the same order.
    return *_wiring.pages.at(static_cast<std::size_t>(_wiring.swipeGallery->CurrentItem()));
}

int UIShopPanel::CurrentPrice() const
{
    return ShopController::Instance()->GetPrice(CurrentPage().Family());
}

bool UIShopPanel::CanAffordUnlock() const
{
    // At a price of 500, 500 coins are enough and 499 are not. A family that is fully owned gives
    // false whatever the balance.
    return !ShopController::Instance()->IsAllItemsPurchased(CurrentPage().Family()) &&
           TinyPlayerData::Coins() >= CurrentPrice();
}

void UIShopPanel::OnPageChange_Handler()
{
    RefreshPurchaseButtonsState();
    RefreshArrows();
}

void UIShopPanel::RefreshPurchaseButtonsState()
{
    for (const engine::Ref<engine::Text>& text : _wiring.unlockPrice)
        text->SetText(std::to_string(CurrentPrice()));
    _wiring.unlockItemButton->SetInteractable(CanAffordUnlock());
    _wiring.unlockStates->SetState(CanAffordUnlock());
    _wiring.getMoreCoinsButton->RefreshState(MORE_COINS_PLACEMENT);
}

void UIShopPanel::RefreshArrows()
{
    const UISwipeGallery& gallery = *_wiring.swipeGallery;
    // If the last item is 2, item 0 shows just the next arrow, item 1 both, and item 2 just the
    // previous one.
    _wiring.prevArrow->SetActive(gallery.CurrentItem() != 0);
    _wiring.nextArrow->SetActive(gallery.CurrentItem() != gallery.MaxItemId());
}

void UIShopPanel::G_DoCurrentPageForward()
{
    _wiring.swipeGallery->SwipeRigth();
}

void UIShopPanel::G_DoCurrentPage_Bacward()
{
    _wiring.swipeGallery->SwipeLeft();
}

void UIShopPanel::RebuildLayout()
{
    engine::LayoutGroup::RebuildTree(Host());
}

void UIShopPanel::PurchaseRandomItem()
{
    UISwipeGalleryPage& page = CurrentPage();
    // All the conditions are tested before any coins are taken, so a tap while the page is busy,
    // or with nothing left to unlock, costs nothing.
    if (page.IsBusy() || !CanAffordUnlock() || page.GetCurrentLockedItems().empty())
        return;
    TinyPlayerData::AddCoins(-CurrentPrice());
    UICoinDataView::Instance()->UpdateView();
    page.PurchaseRandomItem(engine::Bind(this, &UIShopPanel::RefreshPurchaseButtonsState));
    // The buttons follow the reduced balance at once, and are refreshed again when the page calls
    // back.
    RefreshPurchaseButtonsState();
}

void UIShopPanel::G_GetMoreCoins()
{
    // The result is ignored, so a tap with no ad ready changes nothing. Coins come only through
    // the success callback.
    TryShowRewardedAd(MORE_COINS_PLACEMENT, ClickReport::Send, engine::Bind(this, &UIShopPanel::GrantVideoCoins));
}

void UIShopPanel::GrantVideoCoins()
{
    // The coins are added before the effect starts, so the balance doesn't depend on the
    // animation.
    TinyPlayerData::AddCoins(Config().VideoCoinsAmount);
    UIFxController::Instance()->TransferToCounter(CurrencyType::Coins, _wiring.getMoreCoinsButton->Host());
}

} // namespace game
