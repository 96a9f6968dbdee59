#include "game/ui/widgets/UIUpgradeView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/particles/ParticleSystem.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ResourcesService.h"
#include "game/services/ServicesHubBase.h"
#include "game/services/VibrationService.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/widgets/UICoinDataView.h"

namespace game {

namespace {

void SetButton(engine::Button& button, bool isShown, bool isInteractable)
{
    button.Host().SetActive(isShown);
    button.SetInteractable(isInteractable);
}

} // namespace

UIUpgradeView::UIUpgradeView(Wiring wiring, std::string_view placement)
    : _wiring(std::move(wiring)), _placement(placement)
{}

void UIUpgradeView::OnCreate()
{
    _wiring.coinsState->OnClick.Subscribe(this, &UIUpgradeView::G_Upgrade);
    _wiring.rewardedState->OnClick.Subscribe(this, &UIUpgradeView::G_RewardUpgrade);
}

void UIUpgradeView::Init()
{
    _adWait.Stop();
    if (_wiring.fx)
        _wiring.fx->Stop();
    Refresh();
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
    _wiring.lvlInfo->SetText(std::to_string(ShownLevel()) + "\nLVL");
    _wiring.upgradePrice->SetText(PriceText(*price));
}

void UIUpgradeView::SetCoinView()
{
    _wiring.notification->SetActive(true);
    _wiring.loadingIcon->SetActive(false);
    SetButton(*_wiring.coinsState, true, true);
    SetButton(*_wiring.rewardedState, false, false);
    SetImagesActive(_wiring.imagesToDeactivate, true);
}

void UIUpgradeView::SetRewardedView()
{
    if (IsRewardedAdReady(_placement))
        EnableRewardButton();
    else
        SetLoading();
}

void UIUpgradeView::SetLoading()
{
    SetButton(*_wiring.coinsState, false, false);
    SetAdReady(false);
    _adWait.Stop();
    if (Host().IsActiveInHierarchy())
        _adWait = StartCoroutine(WaitForAd());
}

void UIUpgradeView::EnableRewardButton()
{
    SetAdReady(true);
}

void UIUpgradeView::SetAdReady(bool isReady)
{
    if (_wiring.videoIcon)
        _wiring.videoIcon->SetActive(isReady);
    for (const engine::Ref<engine::GameObject>& object : _wiring.objectsToHide)
        object->SetActive(isReady);
    _wiring.notification->SetActive(isReady);
    _wiring.loadingIcon->SetActive(!isReady);
    SetButton(*_wiring.rewardedState, true, isReady);
}

engine::Routine UIUpgradeView::WaitForAd()
{
    co_await engine::Until([this] { return IsRewardedAdReady(_placement); });
    EnableRewardButton();
}

void UIUpgradeView::SetInactive()
{
    _adWait.Stop();
    _wiring.loadingIcon->SetActive(false);
    _wiring.notification->SetActive(false);
    SetButton(*_wiring.rewardedState, false, false);
    SetButton(*_wiring.coinsState, true, false);
    SetImagesActive(_wiring.imagesToDeactivate, false);
}

void UIUpgradeView::PlayFx()
{
    if (_wiring.fx) {
        _wiring.fx->Clear();
        _wiring.fx->Play();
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
