/*
 * Runs the resume interstitial as a chain of callbacks: OnShow clears the screen and announces the
 * reward, ShowAd opens the ad, OnAdFinished starts the payment and Close restores the screen. The
 * stage tells which step is due and keeps a step from running twice. AfterInterPart pays when its
 * coin effect completes, then waits before it calls back. What was on the screen is remembered in
 * OnShow and used up in Close.
 */
#include "game/ui/panels/AppOpenInterstitialPanel.h"

#include "engine/canvas/Text.h"
#include "engine/tween/Tween.h"
#include "game/common/Constants.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/IInputService.h"
#include "game/services/screens/ScreenService.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/widgets/UIFxController.h"

namespace game {

using Constants::Placements::Inter::APP_OPEN;
using engine::Tween;

// The waits are tweens rather than routines: a panel switch deactivates the parts, and a level load stops everything on
// the shared runner, but the sequence has to reach its end whatever happens.

void BeforePart::SetReward(int reward)
{
    _wiring.rewardText->SetText("+" + std::to_string(reward));
}

void AfterInterPart::Run(engine::Action onClose, int reward, float closeDelay)
{
    UICoinDataView& counter = *UICoinDataView::Instance();
    _onClose = std::move(onClose);
    _hasPaid = false;
    // Read before Show below makes the counter visible; Pay uses it to leave the counter as it was
    // found.
    _wasCounterVisible = counter.IsVisible();
    _wiring.rewardText->SetText("+" + std::to_string(reward));
    Host().SetActive(true);
    counter.Show();
    UIFxController::Instance()->TransferCurrency(CurrencyType::Coins, engine::Vector2(_wiring.effectSource->Position()),
                                                 engine::Vector2(counter.MoneyParticlesTarget().Position()), {},
                                                 engine::Bind(this, [=, this] { Pay(reward, closeDelay); }));
}

void AfterInterPart::Pay(int reward, float closeDelay)
{
    // Set along with the payment, because OnDestroy pays the reward itself as long as this is
    // false.
    _hasPaid = true;
    TinyPlayerData::AddCoins(reward);
    // The coins are added without notifying the counter, so the new balance is written here at
    // once: 120 becomes 170 for a reward of 50.
    UICoinDataView::Instance()->UpdateView();
    if (!_wasCounterVisible)
        UICoinDataView::Instance()->Hide();

    Tween::DelayedCall(this, closeDelay, [this] {
        Host().SetActive(false);
        // Emptied before the call, so the callback runs once and a Run started from inside it can
        // store its own.
        if (const engine::Action onClose = std::exchange(_onClose, nullptr))
            onClose();
    }).SetUnscaled(false);
}

void AppOpenInterstitialPanel::ShowIfAdIsReady()
{
    // The application can come back before the scene has its services.
    auto* ads = TryService<AdsService>();
    // IsActive keeps a second return to the application from starting over while a sequence runs.
    if (ads && !IsActive && ads->IsCanShowAppOpenInterstitial(APP_OPEN))
        Service<ScreenService>().ShowPanelByType(UIPanelType::APP_OPEN, PreviousPanel::Hide);
}

void AppOpenInterstitialPanel::OnShow()
{
    ScreenService& screens = Service<ScreenService>();
    // Taken before the stage check: if the panel is shown again in mid-sequence, Close returns to
    // the panel replaced last, but nothing else is restarted.
    _panelToRestore = screens.ReplacedPanel();
    if (_stage != Stage::Idle)
        return;
    _stage = Stage::Announcing;
    IsActive = true;

    IInputService& input = Service<IInputService>();
    // Remembered before the input is switched off, for Close to restore.
    _wasInputActive = input.IsActive();
    input.EnableInput(false);

    UIPopup* popup = screens.CurrentPopup();
    // Only a visible popup is to come back. It is noted first, since hiding it clears the current
    // popup.
    _popupToRestore = popup && popup->IsVisible() ? popup : nullptr;
    screens.HideCurrentPopup();

    UIShopPanel* shop = UIShopPanel::Instance();
    // The shop is handled by itself, as it is neither the current panel nor the current popup of
    // the ScreenService.
    _shouldShowShop = shop && shop->IsActive();
    if (_shouldShowShop)
        shop->Hide();

    _wiring.beforePart->SetReward(_wiring.reward);
    _wiring.beforePart->Host().SetActive(true);
    // With the default values the ad is asked for after 1.5 seconds of game time, so a time scale
    // of 0 holds the wait.
    Tween::DelayedCall(this, _wiring.interDelay, [this] { ShowAd(); }).SetUnscaled(false);
}

void AppOpenInterstitialPanel::ShowAd()
{
    Service<AdsService>().ShowAppOpenInterstitial(APP_OPEN,
                                                  engine::Bind(this, &AppOpenInterstitialPanel::OnAdFinished));
}

void AppOpenInterstitialPanel::OnAdFinished()
{
    // Lets only the first report from the ad start a payment; a repeated one finds the stage at
    // Paying or Idle.
    if (_stage != Stage::Announcing)
        return;
    _stage = Stage::Paying;
    _wiring.beforePart->Host().SetActive(false);
    _wiring.afterPart->Run(engine::Bind(this, &AppOpenInterstitialPanel::Close), _wiring.reward, _wiring.closeDelay);
}

void AppOpenInterstitialPanel::Close()
{
    _stage = Stage::Idle;
    IsActive = false;
    // Whoever has switched the input on meanwhile knows better than what was remembered.
    IInputService& input = Service<IInputService>();
    input.EnableInput(_wasInputActive || input.IsActive());

    ScreenService& screens = Service<ScreenService>();
    // If another panel has become current during the sequence, it is left in place. Otherwise the
    // replaced panel returns, or this one just hides when it replaced none.
    if (screens.CurrentPanel() == this) {
        if (_panelToRestore)
            screens.ShowPanelByType(_panelToRestore->PanelType(), PreviousPanel::Hide);
        else
            screens.HideCurrentPanel();
    }
    // Comes after the panel, so the popup opens over the restored screen.
    if (_popupToRestore)
        screens.ShowPopup(_popupToRestore->PopupType());
    if (std::exchange(_shouldShowShop, false))
        UIShopPanel::Instance()->Show();
}

void AppOpenInterstitialPanel::OnDestroy()
{
    if (_stage != Stage::Idle) {
        // The flag is static and outlives the panel; left true, it would block ShowIfAdIsReady in
        // the next scene.
        IsActive = false;
        // Leaving the scene after the ad does not forfeit its reward.
        if (_stage == Stage::Paying && !_wiring.afterPart->HasPaid())
            TinyPlayerData::SetCoins(TinyPlayerData::Coins() + _wiring.reward);
    }
    // The base hides the root, which also runs OnHide.
    UIPanel::OnDestroy();
}

} // namespace game
