/*
 * Carries one reward from the tap to its completion. A tap raises the slot's index, and the
 * listener answers with PlayChooseAnimation for an amount or with Claim for an item. A currency
 * slot moves first and is paid on arrival, while a great currency slot is paid by its ad and moves
 * afterwards. Both end in FlyCurrency and then Complete. Item slots hand their completion to the
 * reward instead.
 */
#include "game/ui/rewards/RewardSlot.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/common/Constants.h"
#include "game/services/rewards/RewardBase.h"
#include "game/ui/screens/AdPrompts.h"
#include "game/ui/widgets/UIFxController.h"

namespace game {

using engine::CanvasTween;
using engine::Ease;
using engine::Sequence;
using engine::Tween;
using engine::Vector2;

void RewardSlot::OnEnable()
{
    SetInteractable(true);
    _subscriptions.Add(_slot.button->OnClick.Subscribe(this, &RewardSlot::ClaimButton_OnClick));
}

void RewardSlot::OnDisable()
{
    _subscriptions.Clear();
}

void RewardSlot::Initialize(std::shared_ptr<RewardBase> reward, int index, engine::Action onComplete)
{
    _reward = std::move(reward);
    _index = index;
    _onCompleteCallback = std::move(onComplete);

    _slot.state.root->SetActive(true);
    _slot.state.icon->SetSprite(_reward->Icon);
    if (const auto* amount = dynamic_cast<const AmountReward*>(_reward.get()))
        _slot.state.text->SetText(std::to_string(amount->Amount));
}

void RewardSlot::SetInteractable(bool isInteractable)
{
    _slot.button->SetInteractable(isInteractable);
}

void RewardSlot::SetEffectsActive(bool isActive, float duration)
{
    const float alpha = isActive ? 1.0f : 0.0f;
    // A fade still running would go on writing the alpha against the new value.
    Tween::KillAll(_slot.effectsCanvasGroup);
    if (duration > 0)
        CanvasTween::Fade(*_slot.effectsCanvasGroup, alpha, duration);
    else
        _slot.effectsCanvasGroup->SetAlpha(alpha);
}

void RewardSlot::RestartIdleAnimation()
{
    Tween::KillAll(Host(), true);
    PlayIdleAnimation();
}

void RewardSlot::ClaimButton_OnClick()
{
    // Disabled before the event is raised, because a listener may enable the button again from
    // inside it, as GreatCurrencyRewardSlot does.
    SetInteractable(false);
    OnRewardSelected.Raise(_index);
}

void RewardSlot::MoveAndThen(const Sequence& sequence, Vector2 to, float scale, engine::Action next)
{
    constexpr float DURATION = 0.7f;
    // The move and the scaling run side by side after whatever the sequence already holds. After
    // the currency slot's press of 0.2 and 0.1 seconds, the whole takes 1 second. The link
    // completes the sequence when the slot is disabled, instead of dropping it, since `next` may
    // be the step that pays.
    sequence.Append(CanvasTween::AnchoredMove(engine::RectTransform::Of(Host()), to, DURATION).SetEase(Ease::OutCubic))
        .Join(Tween::Scale(Host(), scale, DURATION).SetEase(Ease::InSine))
        .OnComplete(this, std::move(next))
        .SetLink(Host(), engine::Link::CompleteOnDisable);
}

void RewardSlot::FlyCurrency()
{
    // The cast throws for a reward that is not an AmountReward, so only slots with an amount may
    // call this.
    UIFxController::Instance()->TransferToCounter(dynamic_cast<AmountReward&>(Reward()).Currency,
                                                  _slot.state.icon->Host(), engine::Bind(this, &RewardSlot::Complete));
}

void RewardSlot::Complete()
{
    // The callback is moved to a local first. It runs once, and it stays alive even if it disposes
    // of this slot.
    if (const engine::Action onComplete = std::exchange(_onCompleteCallback, nullptr))
        onComplete();
}

void CurrencyRewardSlot::ClaimButton_OnClick()
{
    RewardSlot::ClaimButton_OnClick();
    _wiring.onClickEffect->SetActive(true);
}

void CurrencyRewardSlot::PlayChooseAnimation(Vector2 to, engine::Action onChosen)
{
    Tween::KillAll(Host(), true);
    // Must come before the move: the controller's callback puts the slot under another parent, and
    // `to` is given in that parent's coordinates.
    onChosen();
    const Sequence press = Sequence(this)
                               .Append(Tween::Scale(Host(), 0.8f, 0.2f).SetEase(Ease::InSine))
                               .Append(Tween::Scale(Host(), 1, 0.1f).SetEase(Ease::InSine));
    MoveAndThen(press, to, 1.25f, [this] { Claim(); });
}

void CurrencyRewardSlot::Claim()
{
    Reward().Claim([this] { FlyCurrency(); });
}

void AdRewardSlot::Initialize(std::shared_ptr<RewardBase> reward, int index, engine::Action onComplete)
{
    RewardSlot::Initialize(std::move(reward), index, std::move(onComplete));
    // Checked once, at setup. An ad that becomes ready later does not change the loading state
    // here.
    _wiring.loadingState->SetActive(!IsRewardedAdReady(Constants::Placements::Rewarded::COMPLETE_CHEST_REWARD));
}

void AdRewardSlot::PlayIdleAnimation()
{
    // Each phase goes one way, so with a phaseDuration of 0.5 a full pulse takes 1 second.
    Tween::Scale(Host(), _wiring.maxPulsationScale, _wiring.phaseDuration)
        .SetEase(_wiring.pulsationEase)
        .SetLoops(Tween::ENDLESS, engine::LoopType::Yoyo);
}

// The reward keeps the completion itself: the slot is gone by the time the item's popup closes.
void AdRewardSlot::Claim()
{
    Reward().Claim(Completion());
}

void GreatCurrencyRewardSlot::PlayChooseAnimation(Vector2 to, engine::Action onChosen)
{
    // Undoes the disabling done by the tap, so the player can try again if the ad does not reward.
    SetInteractable(true);
    // The currency has been added by the time this callback runs, so only the show is left to
    // play.
    Reward().Claim(engine::Bind(this, [this, to, onChosen = std::move(onChosen)] {
        // The endless pulsation has to stop before MoveAndThen scales the same object.
        Tween::KillAll(Host(), true);
        onChosen();
        MoveAndThen(Sequence(this), to, 1.2f, [this] { FlyCurrency(); });
    }));
}

} // namespace game
