#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/widgets/ActiveImage.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

enum class CrusherUpgrades;

/// One upgrade's card: its next level and price, and a button that pays, shows an ad, or waits for one.
class CrusherUIUpgradeView : public engine::Component {
public:
    struct Wiring {
        CrusherUpgrades upgradeType{};
        engine::Ref<engine::ParticleSystem> fx;       ///< Optional; played on a purchase.
        engine::Ref<engine::GameObject> notification; ///< A badge, left alone until the tutorial is over.
        engine::Ref<engine::Text> lvlInfo;
        engine::Ref<engine::Text> upgradePrice;
        engine::Ref<engine::GameObject> videoIcon; ///< Optional.
        engine::Ref<engine::GameObject> loadingIcon;
        engine::Ref<engine::Button> coinsState;
        engine::Ref<engine::Button> rewardedState;
        std::vector<ActiveImage> imagesToDeactivate;
        std::vector<engine::Ref<engine::GameObject>> objectsToHide; ///< While it waits for an ad.
    };
    explicit CrusherUIUpgradeView(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// After a tap on either button, whether or not it bought anything.
    engine::Event<> OnClick;

    /// Ends any wait for an ad, and refreshes.
    void Init();
    /// Writes the level and the price, or hides a card that is fully upgraded.
    void Refresh() const;

    bool IsFullyUpgraded() const;
    bool HasMoney() const;
    std::string GetPlacementByType() const;

    void SetCoinView() const;
    /// Waits for an ad when none is ready.
    void SetRewardedView();
    void SetInactive() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void CoinButton_OnClick();
    void RewardedButton_OnClick();
    void Upgrade() const;

    bool IsAdReady() const;
    void EnableRewardButton() const;
    void SetLoading();
    engine::Routine WaitForAd();
    void SetAdReady(bool isReady) const;
    void SetCoinsUsable(bool isUsable) const;
    void SetNotification(bool isShown) const;

    Wiring _wiring;
    engine::RoutineHandle _adWait;
    engine::Subscriptions _subscriptions;
};

} // namespace game
