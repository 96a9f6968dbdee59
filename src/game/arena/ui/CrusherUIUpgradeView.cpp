#include "game/arena/ui/CrusherUIUpgradeView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common/Constants.h"
#include "game/config/CrusherUpgradesConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/ServicesHubBase.h"
#include "game/services/VibrationService.h"

#include <fmt/format.h>

namespace game {

namespace {

void SetButton(engine::Button& button, bool isShown, bool isInteractable)
{
    button.Host().SetActive(isShown);
    button.SetInteractable(isInteractable);
}

} // namespace

void CrusherUIUpgradeView::OnEnable()
{
    _subscriptions.Add(_wiring.coinsState->OnClick.Subscribe(this, &CrusherUIUpgradeView::CoinButton_OnClick));
    _subscriptions.Add(_wiring.rewardedState->OnClick.Subscribe(this, &CrusherUIUpgradeView::RewardedButton_OnClick));
}

void CrusherUIUpgradeView::OnDisable()
{
    _subscriptions.Clear();
}

void CrusherUIUpgradeView::Init()
{
    _adWait.Stop();
    if (_wiring.fx)
        _wiring.fx->Stop();
    Refresh();
}

void CrusherUIUpgradeView::Refresh() const
{
    if (IsFullyUpgraded()) {
        Host().SetActive(false);
        return;
    }
    _wiring.lvlInfo->SetText(fmt::format("{}\nLVL", TinyPlayerData::GetLevel(_wiring.upgradeType) + 1));
    _wiring.upgradePrice->SetText(std::to_string(CrusherUpgradesConfig::GetPrice(_wiring.upgradeType)));
}

bool CrusherUIUpgradeView::IsFullyUpgraded() const
{
    return TinyPlayerData::GetLevel(_wiring.upgradeType) >= CrusherUpgradesConfig::MaxLevel(_wiring.upgradeType);
}

bool CrusherUIUpgradeView::HasMoney() const
{
    const PlayerUpgradeableSetting& setting = CrusherUpgradesConfig::RequireSetting(_wiring.upgradeType);
    return !IsFullyUpgraded() && TinyPlayerData::GetCurrency(setting.PriceType) >= setting.Price();
}

std::string CrusherUIUpgradeView::GetPlacementByType() const
{
    switch (_wiring.upgradeType) {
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
        const PlayerUpgradeableSetting& setting = CrusherUpgradesConfig::RequireSetting(_wiring.upgradeType);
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

void CrusherUIUpgradeView::Upgrade() const
{
    if (_wiring.fx)
        _wiring.fx->Play();
    TinyPlayerData::AddLevel(_wiring.upgradeType, 1);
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
    _adWait.Stop();
    SetNotification(isUsable);
    _wiring.loadingIcon->SetActive(false);
    SetButton(*_wiring.coinsState, true, isUsable);
    SetButton(*_wiring.rewardedState, false, false);
    SetImagesActive(_wiring.imagesToDeactivate, isUsable);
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

void CrusherUIUpgradeView::EnableRewardButton() const
{
    SetAdReady(true);
}

void CrusherUIUpgradeView::SetLoading()
{
    SetAdReady(false);
    _adWait.Stop();
    if (Host().IsActiveInHierarchy())
        _adWait = StartCoroutine(WaitForAd());
}

engine::Routine CrusherUIUpgradeView::WaitForAd()
{
    co_await engine::Until([this] { return IsAdReady(); });
    EnableRewardButton();
}

void CrusherUIUpgradeView::SetAdReady(bool isReady) const
{
    if (_wiring.videoIcon)
        _wiring.videoIcon->SetActive(isReady);
    for (engine::GameObject* object : _wiring.objectsToHide)
        object->SetActive(isReady);
    SetNotification(isReady);
    _wiring.loadingIcon->SetActive(!isReady);
    SetButton(*_wiring.coinsState, false, false);
    SetButton(*_wiring.rewardedState, true, isReady);
}

void CrusherUIUpgradeView::SetNotification(bool isShown) const
{
    if (TinyPlayerData::IsUpgradesTutorialShowed())
        _wiring.notification->SetActive(isShown);
}

} // namespace game
