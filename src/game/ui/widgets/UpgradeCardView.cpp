/*
 * Switches an upgrade card between its coins, ad-ready and ad-loading states, and writes its level
 * and price. Derived cards supply the price, level and balance, and an empty price means fully
 * upgraded. SetLoading starts a wait that leads to EnableRewardButton, while Init and SetInactive
 * end it.
 */
#include "game/ui/widgets/UpgradeCardView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ui/screens/AdPrompts.h"

#include <fmt/format.h>

namespace game {

namespace {

void ShowButton(engine::Button& button, bool isInteractable)
{
    button.Host().SetActive(true);
    button.SetInteractable(isInteractable);
}

void HideButton(engine::Button& button)
{
    button.Host().SetActive(false);
    button.SetInteractable(false);
}

} // namespace

void UpgradeCardView::Init()
{
    _adWait.Stop();
    if (_card.fx)
        _card.fx->Stop();
    Refresh();
}

void UpgradeCardView::Refresh()
{
    const std::optional<int> price = NextPrice();
    if (!price) {
        Host().SetActive(false);
        return;
    }
    _card.lvlInfo->SetText(fmt::format("{}\nLVL", ShownLevel()));
    _card.upgradePrice->SetText(PriceText(*price));
}

bool UpgradeCardView::HasMoney() const
{
    const std::optional<int> price = NextPrice();
    // The price is tested first because an empty one has no value to read. A balance of 100 covers
    // a price of 100.
    return price && Balance() >= *price;
}

void UpgradeCardView::SetRewardedView()
{
    if (IsAdReady())
        EnableRewardButton();
    else
        SetLoading();
}

void UpgradeCardView::SetLoading()
{
    // ShowAdState does not touch the coins button, so it is hidden here.
    HideCoinsButton();
    ShowAdState(false);
    RestartAdWait();
}

void UpgradeCardView::EnableRewardButton()
{
    ShowAdState(true);
}

void UpgradeCardView::SetInactive()
{
    // A wait left running would bring the ad button back over the coins button once an ad is
    // ready.
    StopAdWait();
    ShowCoinsState(false);
}

bool UpgradeCardView::IsAdReady() const
{
    return IsRewardedAdReady(_placement);
}

void UpgradeCardView::SetNotification(bool isShown) const
{
    _card.notification->SetActive(isShown);
}

void UpgradeCardView::ShowCoinsState(bool isUsable) const
{
    SetNotification(isUsable);
    _card.loadingIcon->SetActive(false);
    ShowButton(*_card.coinsState, isUsable);
    HideButton(*_card.rewardedState);
    SetImagesActive(_card.imagesToDeactivate, isUsable);
}

void UpgradeCardView::ShowAdState(bool isReady) const
{
    if (_card.videoIcon)
        _card.videoIcon->SetActive(isReady);
    for (const engine::Ref<engine::GameObject>& object : _card.objectsToHide)
        object->SetActive(isReady);
    SetNotification(isReady);
    _card.loadingIcon->SetActive(!isReady);
    ShowButton(*_card.rewardedState, isReady);
}

void UpgradeCardView::HideCoinsButton() const
{
    HideButton(*_card.coinsState);
}

void UpgradeCardView::RestartAdWait()
{
    // The old wait ends even when the card is inactive and no new one starts.
    _adWait.Stop();
    if (Host().IsActiveInHierarchy())
        _adWait = StartCoroutine(WaitForAd());
}

engine::Routine UpgradeCardView::WaitForAd()
{
    co_await engine::Until([this] { return IsAdReady(); });
    // This call is virtual, so a derived card's override also runs when the wait ends.
    EnableRewardButton();
}

} // namespace game
