/*
 * Presents the gift and settles it in one of two ways. Taking it goes through a rewarded ad and
 * skipping it through an interstitial; either way ShopController is told of the outcome before the
 * next level starts. The skip button comes up only after a delay that the level complete panel
 * sets.
 */
#include "game/ui/panels/UIPrizeUnlockPanel.h"

#include "engine/tween/Tween.h"
#include "game/services/ShopController.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/panels/UICompleteLevelPanel.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/shop/CreaturePreview.h"
#include "game/ui/widgets/UIGemsDataView.h"
#include "game/ui/widgets/UIRewardeButtonView.h"

namespace game {

namespace {

constexpr char TAKE_PLACEMENT[] = "take_prize";
constexpr char SKIP_PLACEMENT[] = "skip_prize_skin";

} // namespace

void UIPrizeUnlockPanel::Show()
{
    // Only the creature preview may be absent here; its controller and both counters are used
    // unchecked, so they must exist before Show.
    if (CreaturePreviewController* preview = CreatureUIPreviewController::Instance()->CreaturePreview())
        preview->PlayGiftReadyAnimation();
    UICoinDataView::Instance()->Hide();
    UIGemsDataView::Instance()->Hide();
    _wiring.root->SetActive(true);
    _wiring.getRewardButton->RefreshState(TAKE_PLACEMENT);
    ShowSkipButton();
}

void UIPrizeUnlockPanel::Hide()
{
    _wiring.skipButton->SetActive(false);
    _wiring.root->SetActive(false);
    CreatureUIPreviewController::Instance()->Host().SetActive(false);
}

void UIPrizeUnlockPanel::OnDisable()
{
    // The delayed EnableSkip is registered under this panel, so this call drops it if the panel is
    // disabled while it is pending.
    engine::Tween::KillAll(this);
}

void UIPrizeUnlockPanel::ShowSkipButton()
{
    // Hidden first, so that a repeated Show starts the wait afresh.
    _wiring.skipButton->SetActive(false);
    engine::Tween::DelayedCall(this, UICompleteLevelPanel::SkipButtonDelay(), [this] { EnableSkip(); });
}

void UIPrizeUnlockPanel::EnableSkip()
{
    _wiring.skipButton->SetActive(true);
}

void UIPrizeUnlockPanel::G_TakeGift()
{
    TryShowRewardedAd(TAKE_PLACEMENT, ClickReport::Send, engine::Bind(this, &UIPrizeUnlockPanel::TakeAction));
}

void UIPrizeUnlockPanel::TakeAction()
{
    ShopController::Instance()->TakeGift();
    Hide();
    UICompleteLevelPanel::StartNextLevel();
}

void UIPrizeUnlockPanel::G_Skip()
{
    ContinueAfterInterstitial(SKIP_PLACEMENT, engine::Bind(this, &UIPrizeUnlockPanel::SkipAction));
}

void UIPrizeUnlockPanel::SkipAction()
{
    ShopController::Instance()->SkipGif();
    UICompleteLevelPanel::StartNextLevel();
    Hide();
}

} // namespace game
