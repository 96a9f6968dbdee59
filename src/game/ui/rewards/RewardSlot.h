#pragma once

// The cards of the reward screen, one class for each class of reward.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine

namespace game {

struct AmountReward;
struct RewardBase;

class RewardSlot : public engine::Component {
public:
    struct RewardState {
        engine::Ref<engine::GameObject> root;
        engine::Ref<engine::Image> icon;
        engine::Ref<engine::Text> text; ///< The amount, where there is one.
    };
    struct Wiring {
        engine::Ref<engine::Button> button;
        RewardState state;
        engine::Ref<engine::CanvasGroup> effectsCanvasGroup;
    };

    /// The slot's index.
    engine::Event<int> OnRewardSelected;

    /// `onComplete` runs when the reward has been paid, and may dispose of the slot.
    virtual void Initialize(std::shared_ptr<RewardBase> reward, int index, engine::Action onComplete);
    /// Pays an amount while the slot moves to the anchored position `to`. `onChosen` runs as the move begins.
    virtual void PlayChooseAnimation(engine::Vector2 /*to*/, engine::Action /*onChosen*/) {}
    virtual void PlayIdleAnimation() {}
    virtual void Claim() { Complete(); }

    void SetInteractable(bool isInteractable);
    void SetEffectsActive(bool isActive, float duration);
    void RestartIdleAnimation();
    void Dispose() { Host().Destroy(); }

protected:
    explicit RewardSlot(Wiring wiring) : _slot(wiring) {}

    virtual void ClaimButton_OnClick();
    RewardBase& Reward() const { return *_reward; }
    const engine::Action& Completion() const { return _onCompleteCallback; }
    /// Moves and grows the slot at the end of `sequence`, and then runs `next`.
    void MoveAndThen(const engine::Sequence& sequence, engine::Vector2 to, float scale, engine::Action next);
    /// Flies the reward's currency to its counter, and then completes the slot.
    void FlyCurrency();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Complete();

    Wiring _slot;
    std::shared_ptr<RewardBase> _reward;
    engine::Action _onCompleteCallback;
    int _index = 0;
    engine::Subscriptions _subscriptions;
};

class CurrencyRewardSlot final : public RewardSlot {
public:
    struct Wiring {
        RewardSlot::Wiring slot;
        engine::Ref<engine::GameObject> onClickEffect; ///< Built inactive.
    };
    explicit CurrencyRewardSlot(Wiring wiring) : RewardSlot(wiring.slot), _wiring(wiring) {}

    void PlayChooseAnimation(engine::Vector2 to, engine::Action onChosen) override;
    void Claim() override;

private:
    void ClaimButton_OnClick() override;

    Wiring _wiring;
};

/// Base of the slots whose reward takes an ad. They pulse while they wait.
class AdRewardSlot : public RewardSlot {
public:
    struct Wiring {
        RewardSlot::Wiring slot;
        engine::Ref<engine::GameObject> loadingState; ///< Shown when no ad is ready as the slot is set up.
        float maxPulsationScale = 1;
        float phaseDuration = 0.5f;
        engine::Ease pulsationEase = engine::Ease::InOutSine;
    };
    explicit AdRewardSlot(Wiring wiring) : RewardSlot(wiring.slot), _wiring(wiring) {}

    void Initialize(std::shared_ptr<RewardBase> reward, int index, engine::Action onComplete) override;
    void PlayIdleAnimation() override;
    void Claim() override;

private:
    Wiring _wiring;
};

/// Nothing moves, and the slot can be tried again, until its ad has rewarded.
class GreatCurrencyRewardSlot final : public AdRewardSlot {
public:
    using AdRewardSlot::AdRewardSlot;

    void PlayChooseAnimation(engine::Vector2 to, engine::Action onChosen) override;
};

class HatRewardSlot final : public AdRewardSlot {
public:
    using AdRewardSlot::AdRewardSlot;
};

class CreatureRewardSlot final : public AdRewardSlot {
public:
    using AdRewardSlot::AdRewardSlot;
};

} // namespace game
