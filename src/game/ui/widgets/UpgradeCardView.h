#pragma once

#include "engine/scene/Component.h"
#include "game/ui/widgets/ActiveImage.h"

namespace engine {
class Button;
class ParticleSystem;
class Text;
} // namespace engine

namespace game {

/// What both modes' upgrade cards share: their parts, and the states between which they switch. A card sells the next
/// level of an upgrade for a currency or for a rewarded ad, and shows a loading state until an ad is ready.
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

    /// Ends any wait for an ad, stops the effect, and refreshes.
    void Init();
    /// Shows the ad button, ready for a tap, and ends the loading state.
    virtual void EnableRewardButton() = 0;

protected:
    explicit UpgradeCardView(Wiring wiring) : _card(std::move(wiring)) {}

    const Wiring& Card() const { return _card; }

    /// Writes the level and the price, or hides a card that is fully upgraded.
    virtual void Refresh() = 0;
    virtual bool IsAdReady() const = 0;
    virtual void SetNotification(bool isShown) const;

    /// The coins button shown, usable or not, and the ad button hidden.
    void ShowCoinsState(bool isUsable) const;
    /// The ad button shown, either ready or loading. Leaves the coins button alone.
    void ShowAdState(bool isReady) const;
    void HideCoinsButton() const;
    /// Waits, when the card is active in the scene, until an ad is ready, and then enables the ad button.
    void RestartAdWait();
    void StopAdWait() const { _adWait.Stop(); }

private:
    engine::Routine WaitForAd();

    Wiring _card;
    engine::RoutineHandle _adWait;
};

} // namespace game
