#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/services/rewards/RewardsConfig.h"

namespace engine {
class Image;
class LinearLayout;
class Text;
} // namespace engine

namespace game {

class RewardSlot;
struct SlotsConfig;

struct RewardUISettings {
    float layoutSpacing = 0;
    float slotDefaultScale = 1;
};

/// The choice of one reward after the finish chest: a common one, a rare one and, once the player knows of the arena, a
/// third.
class RewardSlotsController final : public engine::Component {
public:
    static constexpr char REWARD_TEXT[] = "YOUR REWARD!";
    static constexpr int RARE_SLOT = 1;

    struct Wiring {
        engine::Ref<engine::GameObject> uiRoot;
        std::vector<engine::Ref<engine::GameObject>> slotRoots; ///< From left to right.
        engine::Ref<engine::LinearLayout> horizontalLayout;     ///< Of the slot roots.
        engine::Ref<engine::GameObject> slotsCenter; ///< Where the slots fly out from, and the chosen one goes.
        engine::Ref<engine::Text> rewardText;        ///< Built with the title that asks for a choice.
        engine::Ref<engine::Image> fadeBackground;
        float fadeOpacity = 0.75f;
        RewardUISettings beforeMetaShow;
        RewardUISettings afterMetaShow;
        float moveDuration = 0.3f;
        engine::Ease moveEase = engine::Ease::InQuart;
        float scaleDuration = 0.3f;
        engine::Ease scaleEase = engine::Ease::InQuart;
        float finalSlotsScale = 1;
        float rewardSlotScaleMultiplier = 1; ///< For a rare reward's slot.
    };
    explicit RewardSlotsController(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// One reward for each of `count` slots. When no rare reward can be offered, its slot gets a common one.
    static RewardsConfig::List SelectRewards(const RewardsConfig& config, int count);

    /// Draws the rewards and builds their slots. `onComplete` runs when the chosen one has been paid.
    void Initialize(const RewardsConfig& rewards, const SlotsConfig& slots, const engine::Action& onComplete);
    void Show();
    /// Also destroys the slots.
    void Hide();
    /// Plays the slots' entrance again, for tuning it.
    void CommitValuesAndRestartSequence();

private:
    void OnCreate() override;
    void ApplyLayout();
    engine::Vector2 CenterSeenFrom(std::size_t slotRoot) const;
    void PlayAppearAnimation();
    void OnRewardSelected_Handler(int index);
    void CommitTo(RewardSlot& chosen);
    void SetEffectsActive(bool isActive, float duration);
    void DisposeSlots();

    Wiring _wiring;
    std::string _choiceTitle;
    RewardsConfig::List _rewards;
    std::vector<engine::Ref<RewardSlot>> _slots;
    engine::Sequence _slotsAppearSequence;
    engine::Subscriptions _subscriptions;
};

} // namespace game
