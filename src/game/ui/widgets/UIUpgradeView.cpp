#include "game/ui/widgets/UIUpgradeView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"
#include "game/services/ServicesHubBase.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

UIUpgradeView::UIUpgradeView(Wiring wiring, std::string_view placement)
    : UpgradeCardView(std::move(wiring)), _placement(placement)
{}

void UIUpgradeView::OnCreate()
{
    Card().coinsState->OnClick.Subscribe(this, &UIUpgradeView::G_Upgrade);
    Card().rewardedState->OnClick.Subscribe(this, &UIUpgradeView::G_RewardUpgrade);
}

const UpgradesConfig& UIUpgradeView::Config()
{
    return Service<ResourcesService>().GetUpgradesConfig();
}

std::optional<int> UIUpgradeView::PriceAt(const std::vector<int>& prices, int index)
{
    if (index < 0 || index >= std::ssize(prices))
        return std::nullopt;
    return prices[static_cast<std::size_t>(index)];
}

bool UIUpgradeView::HasMoney() const
{
    const std::optional<int> price = NextPrice();
    return price && TinyPlayerData::Coins() >= *price;
}

void UIUpgradeView::Refresh()
{
    const std::optional<int> price = NextPrice();
    if (!price) {
        Host().SetActive(false);
        return;
    }
    Card().lvlInfo->SetText(std::to_string(ShownLevel()) + "\nLVL");
    Card().upgradePrice->SetText(PriceText(*price));
}

void UIUpgradeView::SetCoinView()
{
    ShowCoinsState(true);
}

void UIUpgradeView::SetRewardedView()
{
    if (IsAdReady())
        EnableRewardButton();
    else
        SetLoading();
}

void UIUpgradeView::SetLoading()
{
    HideCoinsButton();
    ShowAdState(false);
    RestartAdWait();
}

void UIUpgradeView::EnableRewardButton()
{
    ShowAdState(true);
}

bool UIUpgradeView::IsAdReady() const
{
    return IsRewardedAdReady(_placement);
}

void UIUpgradeView::SetInactive()
{
    StopAdWait();
    ShowCoinsState(false);
}

void UIUpgradeView::PlayFx()
{
    if (Card().fx) {
        Card().fx->Clear();
        Card().fx->Play();
    }
}

void UIUpgradeView::G_Upgrade()
{
    const std::optional<int> price = NextPrice();
    if (!price)
        return;
    if (HasMoney()) {
        PlayFx();
        RaiseLevel();
        TinyPlayerData::AddCoins(-*price);
        UICoinDataView::Instance()->OnCurrencyChanged_Handler();
        Refresh();
        Service<VibrationService>().Vibrate(VibrationPlaceType::Upgrade);
        OnBought();
    }
    if (OnClick)
        OnClick();
}

void UIUpgradeView::G_RewardUpgrade()
{
    if (!IsFullyUpgraded())
        TryShowRewardedAd(_placement, ReportsRewardedClick() ? ClickReport::Send : ClickReport::Skip,
                          engine::Bind(this, &UIUpgradeView::GrantReward));
}

void UIUpgradeView::GrantReward()
{
    PlayFx();
    RaiseLevel();
    Refresh();
    OnRewarded();
    if (OnClick)
        OnClick();
}

} // namespace game
