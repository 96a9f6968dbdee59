#include "game/arena/ui/CrusherUIUpgradeView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common/Constants.h"
#include "game/player/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/ServicesHubBase.h"
#include "game/services/VibrationService.h"

#include <fmt/format.h>

namespace game {

void CrusherUIUpgradeView::OnEnable()
{
    _subscriptions.Add(Card().coinsState->OnClick.Subscribe(this, &CrusherUIUpgradeView::CoinButton_OnClick));
    _subscriptions.Add(Card().rewardedState->OnClick.Subscribe(this, &CrusherUIUpgradeView::RewardedButton_OnClick));
}

void CrusherUIUpgradeView::OnDisable()
{
    _subscriptions.Clear();
}

void CrusherUIUpgradeView::Refresh()
{
    if (IsFullyUpgraded()) {
        Host().SetActive(false);
        return;
    }
    Card().lvlInfo->SetText(fmt::format("{}\nLVL", TinyPlayerData::GetLevel(_upgradeType) + 1));
    Card().upgradePrice->SetText(std::to_string(CrusherUpgradesConfig::GetPrice(_upgradeType)));
}

bool CrusherUIUpgradeView::IsFullyUpgraded() const
{
    return TinyPlayerData::GetLevel(_upgradeType) >= CrusherUpgradesConfig::MaxLevel(_upgradeType);
}

bool CrusherUIUpgradeView::HasMoney() const
{
    const PlayerUpgradeableSetting& setting = CrusherUpgradesConfig::RequireSetting(_upgradeType);
    return !IsFullyUpgraded() && TinyPlayerData::GetCurrency(setting.PriceType) >= setting.Price();
}

std::string CrusherUIUpgradeView::GetPlacementByType() const
{
    switch (_upgradeType) {
    case CrusherUpgrades::Speed: return Constants::Placements::Rewarded::META_SPEED_UPGRADE;
    case CrusherUpgrades::Capacity: return Constants::Placements::Rewarded::META_SNAKECOUNT_UPGRADE;
    default: return Constants::Placements::Rewarded::META_REGENERATIONTIME_UPGRADE;
    }
}

void CrusherUIUpgradeView::CoinButton_OnClick()
{
    if (IsFullyUpgraded())
        return;
    if (HasMoney()) {
        const PlayerUpgradeableSetting& setting = CrusherUpgradesConfig::RequireSetting(_upgradeType);
        TinyPlayerData::AddCurrency(setting.PriceType, -setting.Price(), true);
        Upgrade();
        Service<VibrationService>().Vibrate(VibrationPlaceType::Upgrade);
    }
    OnClick.Raise();
}

void CrusherUIUpgradeView::RewardedButton_OnClick()
{
    if (IsFullyUpgraded())
        return;
    if (IsAdReady())
        Service<AdsService>().ShowRewarded(GetPlacementByType(), engine::Bind(this, [this] { Upgrade(); }));
    OnClick.Raise();
}

void CrusherUIUpgradeView::Upgrade()
{
    if (Card().fx)
        Card().fx->Play();
    TinyPlayerData::AddLevel(_upgradeType, 1);
    Refresh();
}

void CrusherUIUpgradeView::SetCoinView() const
{
    engine::Log::Info("{} -> SetCoinsView", Host().Name());
    SetCoinsUsable(true);
}

void CrusherUIUpgradeView::SetInactive() const
{
    SetCoinsUsable(false);
}

void CrusherUIUpgradeView::SetCoinsUsable(bool isUsable) const
{
    StopAdWait();
    ShowCoinsState(isUsable);
}

bool CrusherUIUpgradeView::IsAdReady() const
{
    return Service<AdsService>().IsCanShowRewarded(GetPlacementByType());
}

void CrusherUIUpgradeView::SetRewardedView()
{
    if (IsAdReady())
        EnableRewardButton();
    else
        SetLoading();
}

void CrusherUIUpgradeView::EnableRewardButton()
{
    SetAdReady(true);
}

void CrusherUIUpgradeView::SetLoading()
{
    SetAdReady(false);
    RestartAdWait();
}

void CrusherUIUpgradeView::SetAdReady(bool isReady) const
{
    ShowAdState(isReady);
    HideCoinsButton();
}

void CrusherUIUpgradeView::SetNotification(bool isShown) const
{
    if (TinyPlayerData::IsUpgradesTutorialShowed())
        UpgradeCardView::SetNotification(isShown);
}

} // namespace game
