#pragma once

#include "engine/scene/Component.h"
#include "game/ui/widgets/ActiveImage.h"

#include <optional>

namespace engine {
class Button;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

struct UpgradesConfig;

/// Base of the upgrade buttons, which sell the next step of a price table for coins or for a rewarded ad. A view whose
/// table is used up hides itself.
class UIUpgradeView : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::ParticleSystem> fx; ///< Optional.
        engine::Ref<engine::GameObject> notification;
        engine::Ref<engine::Text> lvlInfo;
        engine::Ref<engine::Text> upgradePrice;
        engine::Ref<engine::GameObject> videoIcon; ///< Optional.
        engine::Ref<engine::GameObject> loadingIcon;
        engine::Ref<engine::Button> coinsState;
        /// Must cover the coins button, which may stay shown beneath it.
        engine::Ref<engine::Button> rewardedState;
        std::vector<ActiveImage> imagesToDeactivate;
        std::vector<engine::Ref<engine::GameObject>> objectsToHide; ///< Shown only with an ad ready.
    };

    /// Runs after each click that may have changed something.
    engine::Action OnClick;

    void Init();
    bool IsFullyUpgraded() const { return !NextPrice(); }
    bool HasMoney() const;

    void SetCoinView();
    void SetRewardedView();
    void SetLoading();
    void EnableRewardButton();
    void SetInactive();
    void PlayFx();

    // The view binds these to its two buttons itself.
    void G_Upgrade();
    void G_RewardUpgrade();

protected:
    UIUpgradeView(Wiring wiring, std::string_view placement);

    void OnCreate() override;
    static const UpgradesConfig& Config();
    /// Entry `index` of a price table; empty past its end.
    static std::optional<int> PriceAt(const std::vector<int>& prices, int index);

    virtual void Refresh();
    /// Empty when fully upgraded.
    virtual std::optional<int> NextPrice() const = 0;
    virtual std::string PriceText(int price) const { return std::to_string(price); }
    /// The level that the button shows, from 1.
    virtual int ShownLevel() const = 0;
    virtual void RaiseLevel() = 0;
    virtual void OnBought() {}
    virtual void OnRewarded() {}
    virtual bool ReportsRewardedClick() const { return true; }

private:
    engine::Routine WaitForAd();
    void GrantReward();
    void SetAdReady(bool isReady);

    Wiring _wiring;
    std::string _placement;
    engine::RoutineHandle _adWait;
};

} // namespace game
