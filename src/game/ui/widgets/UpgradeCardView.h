#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/ui/widgets/ActiveImage.h"

#include <optional>

namespace engine {
class Button;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

/// What both modes' upgrade cards share: their parts, the states between which they switch, and the price and level
/// that they show. A card sells the next level of an upgrade for a currency or for a rewarded ad, and shows a loading
/// state until an ad is ready.
class UpgradeCardView : public engine::Component {
public:
    struct Wiring {
        engine::Ref<engine::ParticleSystem> fx; ///< Optional; played on a purchase.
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

    /// After a tap that may have changed the card; each card says which taps those are.
    engine::Event<> OnClick;

    /// Ends any wait for an ad, stops the effect, and refreshes.
    void Init();
    /// Writes the level and the price, or hides a card that is fully upgraded.
    virtual void Refresh();

    bool IsFullyUpgraded() const { return !NextPrice(); }
    /// Not fully upgraded, and the balance covers the price.
    bool HasMoney() const;

    /// The ad button, ready when an ad is, else loading until one is.
    void SetRewardedView();
    /// The ad button shown but not usable and the coins button hidden; waits for an ad when the card is active.
    void SetLoading();
    /// Shows the ad button, ready for a tap, and ends the loading state.
    virtual void EnableRewardButton();
    /// Ends the wait for an ad, and shows the coins button, not usable.
    void SetInactive();

protected:
    UpgradeCardView(Wiring wiring, std::string placement) : _card(std::move(wiring)), _placement(std::move(placement))
    {}

    const Wiring& Card() const { return _card; }
    /// Of the rewarded ad that buys the next level.
    const std::string& Placement() const { return _placement; }
    bool IsAdReady() const;

    /// The price of the next level; empty when fully upgraded.
    virtual std::optional<int> NextPrice() const = 0;
    /// The balance of the currency that pays the price.
    virtual int Balance() const = 0;
    /// The level that the card shows, from 1.
    virtual int ShownLevel() const = 0;
    virtual std::string PriceText(int price) const { return std::to_string(price); }
    virtual void SetNotification(bool isShown) const;

    /// The coins button shown, usable or not, and the ad button hidden.
    void ShowCoinsState(bool isUsable) const;
    /// The ad button shown, either ready or loading. Leaves the coins button alone.
    void ShowAdState(bool isReady) const;
    void HideCoinsButton() const;
    void StopAdWait() const { _adWait.Stop(); }

private:
    /// Waits, when the card is active in the scene, until an ad is ready, and then enables the ad button.
    void RestartAdWait();
    engine::Routine WaitForAd();

    Wiring _card;
    std::string _placement;
    engine::RoutineHandle _adWait;
};

} // namespace game
