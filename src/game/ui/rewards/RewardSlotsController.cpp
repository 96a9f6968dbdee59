/*
 * Draws the rewards, builds a slot for each, and plays the choice between them. Initialize must
 * come before Show, which lays out the roots and starts the entrance. _rewards, _slots and the
 * wired slot roots share one index, and the slot's event reports that same index. A tap leads to
 * the reward's claim, directly for items and through the choose animation for amounts. Once an
 * amount is committed, its slot moves to the middle root and the others shrink away.
 */
#include "game/ui/rewards/RewardSlotsController.h"

#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/Text.h"
#include "engine/math/Random.h"
#include "game/config/SlotsConfig.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/ShopController.h"
#include "game/services/screens/UICoinDataView.h"
#include "game/ui/rewards/RewardSlot.h"
#include "game/ui/widgets/UIGemsDataView.h"

namespace game {

using engine::CanvasTween;
using engine::Ease;
using engine::GameObject;
using engine::Link;
using engine::Ref;
using engine::Tween;

namespace {

constexpr float EFFECTS_FADE = 0.5f; ///< Seconds.

std::shared_ptr<RewardBase> DrawFrom(const RewardsConfig::List& rewards)
{
    // The list must not be empty: it has no valid index, and at() throws.
    return rewards.at(static_cast<std::size_t>(engine::Random().Range(0, static_cast<int>(rewards.size()))));
}

} // namespace

RewardsConfig::List RewardSlotsController::SelectRewards(const RewardsConfig& config, int count)
{
    // A copy, because the filter below would otherwise remove rewards from the shared config.
    RewardsConfig::List rare = config.RareRewards;
    std::erase_if(rare,
                  [](const auto& reward) { return !reward || !reward->CanBeOffered(*ShopController::Instance()); });

    RewardsConfig::List rewards;
    for (int slot = 0; slot < count; ++slot) {
        // With a count of 3 the slots draw from the common, the rare and the second-slot list. If
        // no rare reward is left, the first two both draw from the common list.
        if (slot == RARE_SLOT && !rare.empty())
            rewards.push_back(DrawFrom(rare));
        else
            rewards.push_back(DrawFrom(slot <= RARE_SLOT ? config.CommonRewards : config.SecondSlotRewards));
    }
    return rewards;
}

void RewardSlotsController::OnCreate()
{
    // Kept because CommitTo overwrites the text, and Show needs the title again for the next
    // choice.
    _choiceTitle = _wiring.rewardText->GetText();
}

void RewardSlotsController::Initialize(const RewardsConfig& rewards, const SlotsConfig& slots,
                                       const engine::Action& onComplete)
{
    // Slots of an earlier call are destroyed first, so their roots are free again.
    DisposeSlots();
    const int rootCount = static_cast<int>(_wiring.slotRoots.size());
    // Until the flag is set, the last root stays unused: three roots give two slots.
    _rewards = SelectRewards(rewards, TinyPlayerData::IsEnterMetaTutorialShowed() ? rootCount : rootCount - 1);

    for (std::size_t i = 0; i < _rewards.size(); ++i) {
        // The reward's class name picks the prefab. A class without an entry in the config makes
        // at() throw.
        const engine::Template& prefab = slots.Slots.at(std::string(_rewards[i]->ClassName()));
        RewardSlot& slot = prefab.Instantiate<RewardSlot>(_wiring.slotRoots[i]);
        slot.Host().SetName("RewardSlot" + std::to_string(i + 1));
        _rewards[i]->Initialize(static_cast<int>(i));
        slot.Initialize(_rewards[i], static_cast<int>(i), onComplete);
        _subscriptions.Add(slot.OnRewardSelected.Subscribe(this, &RewardSlotsController::OnRewardSelected_Handler));
        _slots.emplace_back(slot);
    }
}

void RewardSlotsController::Show()
{
    _wiring.uiRoot->SetActive(true);
    _wiring.rewardText->SetText(_choiceTitle);
    // Must precede the entrance, whose starting points are measured from the roots' final places
    // and scales.
    ApplyLayout();
    UICoinDataView::Instance()->Show();
    UIGemsDataView::Instance()->Show();

    // Hidden without a fade, so the effects first appear when the entrance is over.
    SetEffectsActive(false, 0);
    PlayAppearAnimation();
    _slotsAppearSequence.OnComplete(this, [this] {
        for (const Ref<RewardSlot>& slot : _slots)
            slot->PlayIdleAnimation();
        SetEffectsActive(true, EFFECTS_FADE);
    });

    _wiring.fadeBackground->Host().SetActive(true);
    CanvasTween::Fade(*_wiring.fadeBackground, _wiring.fadeOpacity, 0.3f)
        .From(0.0f)
        .SetEase(Ease::InSine)
        .SetLink(Host(), Link::KillOnDisable);
}

void RewardSlotsController::Hide()
{
    _wiring.uiRoot->SetActive(false);
    _wiring.fadeBackground->Host().SetActive(false);
    DisposeSlots();
}

void RewardSlotsController::CommitValuesAndRestartSequence()
{
    // Finishes a running entrance first, so two sequences do not move the same slots.
    _slotsAppearSequence.Complete();
    PlayAppearAnimation();
}

void RewardSlotsController::ApplyLayout()
{
    const RewardUISettings& settings =
        TinyPlayerData::IsEnterMetaTutorialShowed() ? _wiring.afterMetaShow : _wiring.beforeMetaShow;
    for (std::size_t i = 0; i < _wiring.slotRoots.size(); ++i) {
        _wiring.slotRoots[i]->SetLocalScale(settings.slotDefaultScale);
        _wiring.slotRoots[i]->SetActive(i < _slots.size());
    }
    _wiring.horizontalLayout->SetSpacing(settings.layoutSpacing);
    _wiring.horizontalLayout->Rebuild();
}

engine::Vector2 RewardSlotsController::CenterSeenFrom(std::size_t slotRoot) const
{
    // Turns the center's world position into the root's own coordinates. For an unrotated root 300
    // to the left of the center, the result has x = 300 at scale 1 and x = 600 at scale 0.5.
    return engine::Vector2(_wiring.slotRoots.at(slotRoot)->InverseTransformPoint(_wiring.slotsCenter->Position()));
}

void RewardSlotsController::PlayAppearAnimation()
{
    _slotsAppearSequence = engine::Sequence(this);
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        GameObject& slot = _slots[i]->Host();

        // Depends on the reward's type, not on its place. With a finalSlotsScale of 1 and a
        // multiplier of 1.2, a rare slot grows from 0.5 to 1.2 and another from 0.5 to 1.
        const float multiplier = _rewards[i]->Type == RewardType::Rare ? _wiring.rewardSlotScaleMultiplier : 1;
        _slotsAppearSequence
            .Join(CanvasTween::AnchoredMove(engine::RectTransform::Of(slot), {}, _wiring.moveDuration)
                      .From(CenterSeenFrom(i))
                      .SetEase(_wiring.moveEase))
            .Join(Tween::Scale(slot, _wiring.finalSlotsScale * multiplier, _wiring.scaleDuration)
                      .From(engine::Vector3(_wiring.finalSlotsScale * 0.5f))
                      .SetEase(_wiring.scaleEase));
    }
    // Hiding the root in mid-entrance kills the sequence, so its completion does not start the
    // idle animations on slots about to be destroyed.
    _slotsAppearSequence.SetLink(*_wiring.uiRoot, Link::KillOnDisable);
}

void RewardSlotsController::OnRewardSelected_Handler(int index)
{
    // A tap may come during the entrance. Completing it puts the slots in their final places and
    // runs the handler that turns the effects on, so the effects have to be switched off after
    // this line.
    _slotsAppearSequence.Complete();
    SetEffectsActive(false, EFFECTS_FADE);

    RewardSlot& slot = *_slots.at(static_cast<std::size_t>(index));
    // An amount is presented by the slot itself, which calls CommitTo when its move begins. An
    // item is presented by its own popup, so its slot is claimed without moving.
    if (dynamic_cast<const AmountReward*>(_rewards[static_cast<std::size_t>(index)].get()))
        slot.PlayChooseAnimation(CenterSeenFrom(RARE_SLOT), engine::Bind(this, [this, &slot] { CommitTo(slot); }));
    else
        slot.Claim();
}

void RewardSlotsController::CommitTo(RewardSlot& chosen)
{
    // The target given to PlayChooseAnimation was measured from this root, so the slot has to be
    // its child before the move starts.
    chosen.Host().SetParent(_wiring.slotRoots.at(RARE_SLOT));
    _wiring.rewardText->SetText(REWARD_TEXT);

    for (const Ref<RewardSlot>& slot : _slots) {
        // This includes the chosen slot, which a great currency slot had made tappable again for
        // its ad. From here on no second reward can be chosen.
        slot->SetInteractable(false);
        if (slot == &chosen)
            continue;
        GameObject& other = slot->Host();
        // Stops the idle pulsation, which would fight the shrinking for the scale.
        Tween::KillAll(other);
        Tween::Scale(other, 0, 0.7f)
            .SetEase(Ease::InSine)
            .SetLink(*_wiring.uiRoot, Link::KillOnDisable)
            .OnComplete(other, [&other] {
                other.SetActive(false);
                other.SetLocalScale(1);
            });
    }
}

void RewardSlotsController::SetEffectsActive(bool isActive, float duration)
{
    for (const Ref<RewardSlot>& slot : _slots)
        slot->SetEffectsActive(isActive, duration);
}

void RewardSlotsController::DisposeSlots()
{
    // Subscriptions go first, so a slot being destroyed can no longer reach the handler. The list
    // is emptied before the loop, and a slot that is already gone is skipped.
    _subscriptions.Clear();
    for (const Ref<RewardSlot>& slot : std::exchange(_slots, {}))
        if (slot)
            slot->Dispose();
}

} // namespace game
