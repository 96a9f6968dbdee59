/*
 * Switches a rewarded-ad button between loading and ready. RefreshState starts a routine that
 * shows loading, waits for an ad of the placement and then shows ready. SetReady applies either
 * state to the button, images, icons and animator together.
 */
#include "game/ui/widgets/UIRewardeButtonView.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Button.h"
#include "game/ui/screens/AdPrompts.h"

namespace game {

void UIRewardeButtonView::RefreshState(std::string_view placement)
{
    // Ends the earlier wait, which could otherwise mark the button ready for the old placement.
    KillUpdateStateRoutine();
    // The routine can outlive this call, so it gets a string of its own instead of a view of the
    // caller's text.
    _refresh = StartCoroutine(UpdateState(std::string(placement)));
}

void UIRewardeButtonView::SetInteractable(bool isInteractable)
{
    RewardedButton().SetInteractable(isInteractable);
    SetImagesActive(_wiring.imagesToDeactivate, isInteractable);
}

engine::Routine UIRewardeButtonView::UpdateState(std::string placement)
{
    if (!_wiring.animator)
        _wiring.animator = GetComponent<engine::Animator>();
    RewardedButton().Host().SetLocalScale(1);
    SetReady(false);
    co_await engine::Until([&] { return IsRewardedAdReady(placement); });
    SetReady(true);
}

void UIRewardeButtonView::SetReady(bool isReady)
{
    _isReady = isReady;
    SetInteractable(isReady);
    _wiring.loadingState->SetActive(!isReady);
    if (_wiring.videoIcon)
        _wiring.videoIcon->SetActive(isReady);
    if (_wiring.animator) {
        // Both triggers can fall into one step, where only the later may count.
        _wiring.animator->ResetTrigger(isReady ? "idle" : "active");
        _wiring.animator->SetTrigger(isReady ? "active" : "idle");
    }
}

} // namespace game
