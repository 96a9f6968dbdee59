/*
 * Pays out a chest reward, single or doubled for an ad, and lets the coins fly to the counter. The
 * stage goes from Offering through Paying to Paid, and BeginPaying is the one gate out of
 * Offering, so a late ad callback cannot claim again. Storing the money is separate from showing
 * it: PayOwed tops up the balance to the current reward and may run at any time, while Claim plays
 * the flight that ends the popup.
 */
#include "game/ui/popups/DoubleCurrencyPopup.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "game/common/Constants.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/widgets/SwapStateButton.h"
#include "game/ui/widgets/UIFxController.h"
#include "game/ui/widgets/UIGemsDataView.h"

namespace game {

using Constants::Placements::Rewarded::META_DOUBLE_CHEST_REWARD;

namespace {

void SetCountersOrder(int order)
{
    if (UICoinDataView* coins = UICoinDataView::Instance())
        coins->OverrideSorting(order);
    if (UIGemsDataView* gems = UIGemsDataView::Instance())
        gems->OverrideSorting(order);
}

} // namespace

void DoubleCurrencyPopup::Initialize(int reward, std::function<void()> onPaid)
{
    _stage = Stage::Offering;
    _reward = reward;
    // The payment record starts over with each reward; otherwise PayOwed would deduct what the
    // previous chest paid.
    _paid = 0;
    _onPaid = std::move(onPaid);
    _wiring.rewardAmountText->SetText(std::to_string(reward));
    _wiring.x2RewardText->SetText(std::to_string(reward * 2));
    RefreshButtonState();
}

// The resume interstitial hides the popup and shows it again, at any stage.
void DoubleCurrencyPopup::OnShow()
{
    // The coins can land while the popup is hidden; being shown again after that, it has nothing
    // left to offer and closes.
    if (_stage == Stage::Paid) {
        Hide();
        return;
    }
    PopupRewardBase::OnShow();
    // Must follow the base OnShow, which enables the take button whatever the stage is.
    SetButtonsInteractable(_stage == Stage::Offering);
    RefreshButtonState();
    SetCountersOrder(1);
}

void DoubleCurrencyPopup::OnHide()
{
    PopupRewardBase::OnHide();
    SetButtonsInteractable(true);
    SetCountersOrder(0);
}

void DoubleCurrencyPopup::OnDisable()
{
    // Leaving without a choice still earns the single reward.
    PayOwed();
    PopupRewardBase::OnDisable();
}

// A paused application may be killed without further notice, and the chest would not come back.
void DoubleCurrencyPopup::OnApplicationPause(bool isPaused)
{
    if (isPaused)
        PayOwed();
}

// An ad that is closed before its reward runs no callback; the focus coming back is the only sign of it.
void DoubleCurrencyPopup::OnApplicationFocus(bool hasFocus)
{
    // The stage stays Offering here, so a reward callback that arrives after the focus still
    // doubles the coins.
    if (hasFocus && IsVisible())
        OnNotRewarded();
}

void DoubleCurrencyPopup::TakeItButton_OnClick()
{
    // OnShow enables the button even when no ad is loaded, so a tap can come too early.
    if (_stage != Stage::Offering || !IsRewardedAdReady(META_DOUBLE_CHEST_REWARD))
        return;
    SetButtonsInteractable(false);
    TryShowRewardedAd(META_DOUBLE_CHEST_REWARD, ClickReport::Skip, engine::Bind(this, &DoubleCurrencyPopup::OnRewarded),
                      engine::Bind(this, &DoubleCurrencyPopup::OnNotRewarded));
}

void DoubleCurrencyPopup::NoThanksButton_OnClick()
{
    if (BeginPaying())
        Claim();
}

void DoubleCurrencyPopup::OnRewarded()
{
    if (!BeginPaying())
        return;
    const int single = _reward;
    _reward *= 2;
    // Stored as it is earned: the count-up is for the eye, and a game killed during it keeps the reward.
    PayOwed();
    StartCoroutine(CountUpFrom(single));
}

void DoubleCurrencyPopup::OnNotRewarded()
{
    if (_stage != Stage::Offering)
        return;
    SetButtonsInteractable(true);
    StartCoroutine(WaitForAd());
}

bool DoubleCurrencyPopup::BeginPaying()
{
    if (_stage != Stage::Offering)
        return false;
    _stage = Stage::Paying;
    // Ends a pending WaitForAd, which would otherwise enable the take button again in the middle
    // of paying.
    StopAllCoroutines();
    SetButtonsInteractable(false);
    return true;
}

// The next ad is still loading when the last one has only just closed.
engine::Routine DoubleCurrencyPopup::WaitForAd()
{
    RefreshButtonState();
    WearButton().SetInteractable(false);
    co_await engine::Until([] { return IsRewardedAdReady(META_DOUBLE_CHEST_REWARD); });
    WearButton().SetInteractable(true);
    RefreshButtonState();
}

engine::Routine DoubleCurrencyPopup::CountUpFrom(int single)
{
    // Takes about one second, since t adds up frame times. With a single reward of 50 and _reward
    // at 100, the text reads 75 at t = 0.5.
    for (float t = 0; t < 1;) {
        t += engine::Time::DeltaTime();
        const float shown = engine::Lerp(static_cast<float>(single), static_cast<float>(_reward), t);
        _wiring.rewardAmountText->SetText(std::to_string(engine::ToInt(shown)));
        co_await engine::NextFrame();
    }
    // The last step can pass t = 1, so the exact total is written once more.
    _wiring.rewardAmountText->SetText(std::to_string(_reward));
    Claim();
}

void DoubleCurrencyPopup::PayOwed()
{
    // Only the difference is added. If a pause during the ad has stored 50 and the reward then
    // doubles to 100, 100 - 50 = 50 is added; a further call finds 0 owed.
    if (const int owed = _reward - std::exchange(_paid, _reward); owed > 0)
        TinyPlayerData::AddCurrency(CurrencyType::CrusherCoins, owed, CurrencyNotice::Silent);
    // Emptied before it runs, so later calls store a difference without reporting it again.
    if (const std::function<void()> onPaid = std::exchange(_onPaid, {}))
        onPaid();
}

void DoubleCurrencyPopup::Claim()
{
    // Pays when the ad was declined; after OnRewarded nothing is owed any more.
    PayOwed();
    const auto end = [this] {
        // Set before Hide and also when the popup is already hidden, so that IsBusy ends with the
        // flight.
        _stage = Stage::Paid;
        Hide();
    };
    UIFxController::Instance()->TransferToCounter(CurrencyType::CrusherCoins, *_wiring.iconRoot,
                                                  engine::Bind(this, end));
}

void DoubleCurrencyPopup::RefreshButtonState()
{
    _wiring.buttonStates->SetState(IsRewardedAdReady(META_DOUBLE_CHEST_REWARD));
}

void DoubleCurrencyPopup::SetButtonsInteractable(bool isInteractable)
{
    WearButton().SetInteractable(isInteractable);
    NoThanksButton().SetInteractable(isInteractable);
}

} // namespace game
