/*
 * Carries out the two ways to gain an upgrade level. A tap on the coins button checks price and
 * balance, raises the level and takes the coins. A tap on the ad button passes GrantReward on as a
 * callback, which raises the level without payment. Both refresh the card before they call the
 * derived view's hook and raise OnClick.
 */
#include "game/ui/widgets/UIUpgradeView.h"

#include "engine/canvas/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"
#include "game/services/VibrationService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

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
    // For prices {100, 200}, index 1 gives 200 and index 2 gives nothing.
    if (index < 0 || index >= std::ssize(prices))
        return std::nullopt;
    return prices[static_cast<std::size_t>(index)];
}

int UIUpgradeView::Balance() const
{
    return TinyPlayerData::Coins();
}

void UIUpgradeView::SetCoinView()
{
    ShowCoinsState(true);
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
    // Read before RaiseLevel, since NextPrice may then answer for the following level and the
    // wrong sum would be taken.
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
    // Raised even when the coins fell short, but not when there is no next price.
    OnClick.Raise();
}

void UIUpgradeView::G_RewardUpgrade()
{
    if (!IsFullyUpgraded())
        TryShowRewardedAd(Placement(), ReportsRewardedClick() ? ClickReport::Send : ClickReport::Skip,
                          engine::Bind(this, &UIUpgradeView::GrantReward));
}

void UIUpgradeView::GrantReward()
{
    PlayFx();
    RaiseLevel();
    Refresh();
    OnRewarded();
    OnClick.Raise();
}

} // namespace game
