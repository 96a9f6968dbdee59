#pragma once

#include "engine/core/Event.h"
#include "game/services/screens/UIPopup.h"

namespace engine {
class Button;
class ParticleSystem;
} // namespace engine

namespace game {

class ButtonRowHandler;
class StateButtonView;
class TweenAnimation;

/// Takes one rating: lights the stars, stores it after a moment, and sends a high one on to the store's review.
class RateUsPopupPresenter final : public engine::Object {
public:
    struct Wiring {
        std::vector<engine::Ref<StateButtonView>> starsStates;
        engine::Ref<engine::GameObject> buttonsCurtain; ///< Covers the stars and the close button. Built inactive.
        engine::Ref<engine::ParticleSystem> effect;
    };
    explicit RateUsPopupPresenter(Wiring wiring) : _wiring(std::move(wiring)) {}

    /// `onRated` is told whether the rating is high.
    void StarSelected(int stars, std::function<void(bool)> onRated);

private:
    Wiring _wiring;
};

/// Asks for one to five stars. A low rating is answered with a thank-you card.
class RateUsPopupView final : public UIPopup {
public:
    struct Wiring {
        UIPopup::Wiring popup;
        RateUsPopupPresenter::Wiring presenter;
        engine::Ref<ButtonRowHandler> buttonRow;
        engine::Ref<engine::Button> closeButton;
        engine::Ref<engine::Button> closeThanksButton;
        engine::Ref<engine::GameObject> fadeBackground;
        engine::Ref<TweenAnimation> hideAnimation;
        engine::Ref<TweenAnimation> hideFadeAnimation;
        engine::Ref<TweenAnimation> showThanksAnimation; ///< Plays when its object, built inactive, is shown.
        engine::Ref<TweenAnimation> hideThanksAnimation;
    };
    explicit RateUsPopupView(Wiring wiring) : UIPopup(wiring.popup), _wiring(std::move(wiring)) {}

private:
    void OnShow() override;
    void OnHide() override;
    void OnStarClicked(int stars);
    void OnRated(bool isHigh);
    void CloseWith(TweenAnimation& animation);
    void StopListening();

    Wiring _wiring;
    std::unique_ptr<RateUsPopupPresenter> _presenter;
    engine::Subscriptions _subscriptions;
};

} // namespace game
