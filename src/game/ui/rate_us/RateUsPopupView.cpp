/*
 * Collects a star rating and closes accordingly. The view passes a tapped star to the presenter,
 * which lights the row, waits, stores the rating and reports back whether it was high. A high
 * rating closes the popup and asks for the store review; a low one swaps the popup for a thanks
 * panel with its own close button.
 */
#include "game/ui/rate_us/RateUsPopupView.h"

#include "engine/canvas/Button.h"
#include "engine/particles/ParticleSystem.h"
#include "game/config/OffersSettings.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/VibrationService.h"
#include "game/ui/rate_us/RateUsService.h"
#include "game/ui/rate_us/StarRow.h"
#include "game/ui/widgets/TweenAnimation.h"

namespace game {

// Stars count from 1: for 3 stars the loop compares 1, 2 and 3 and lights those, while the fourth
// stays as it was.
void RateUsPopupPresenter::StarSelected(int stars, std::function<void(bool)> onRated)
{
    // A lit star is one that can no longer be tapped.
    for (int number = 1; const engine::Ref<StateButtonView>& star : _wiring.starsStates)
        if (number++ <= stars)
            star->SetState(RewardedButtonStateType::Inactive);
    _wiring.buttonsCurtain->SetActive(true);
    Service<VibrationService>().Vibrate(VibrationPlaceType::StarClick);

    const RateUsSettings& settings = Service<RateUsService>().Settings();
    // The threshold itself counts as high: with a setting of 4, ratings of 4 and 5 lead to the
    // review and 3 does not.
    const bool isHigh = stars >= settings.StarsToStoreReview;
    if (isHigh)
        _wiring.effect->Play();

    const float delay = isHigh ? settings.CloseGoodRateDelay : settings.CloseBadRateDelay;
    engine::Tween::DelayedCall(this, delay, [this, stars, isHigh, onRated = std::move(onRated)] {
        TinyPlayerData::SetRateUsRate(stars);
        // The view reacts first, so a high rating has begun to close the popup before the review
        // is requested.
        onRated(isHigh);
        if (isHigh)
            Service<RateUsService>().ShowReview();
        else
            _wiring.effect->Play();
    });
}

void RateUsPopupView::OnShow()
{
    _presenter = std::make_unique<RateUsPopupPresenter>(_wiring.presenter);
    _subscriptions.Add(_wiring.buttonRow->OnButtonClicked.Subscribe(this, &RateUsPopupView::OnStarClicked));
    _subscriptions.Add(_wiring.closeButton->OnClick.Subscribe(this, [this] { CloseWith(*_wiring.hideAnimation); }));
    _subscriptions.Add(
        _wiring.closeThanksButton->OnClick.Subscribe(this, [this] { CloseWith(*_wiring.hideThanksAnimation); }));

    _wiring.fadeBackground->SetActive(true);
    _wiring.buttonRow->Initialize();
    _wiring.presenter.effect->Play();
}

void RateUsPopupView::OnHide()
{
    // Already done when CloseWith led here, but needed when the popup is hidden in some other way.
    StopListening();
    _wiring.buttonRow->Dispose();
    _wiring.fadeBackground->SetActive(false);
}

void RateUsPopupView::OnStarClicked(int stars)
{
    _presenter->StarSelected(stars, engine::Bind(this, &RateUsPopupView::OnRated));
}

void RateUsPopupView::OnRated(bool isHigh)
{
    // The low branch keeps the subscriptions, because the thanks panel's close button still has to
    // work.
    if (isHigh)
        CloseWith(*_wiring.hideAnimation);
    else
        _wiring.hideAnimation->Play([this] { _wiring.showThanksAnimation->Host().SetActive(true); });
}

void RateUsPopupView::CloseWith(TweenAnimation& animation)
{
    // Stops further taps during the closing animation, which could otherwise raise the completion
    // event twice.
    StopListening();
    _wiring.hideFadeAnimation->Play();
    animation.Play(engine::Bind(this, [this] {
        Service<RateUsService>().RaiseOnCompleteEvent();
        Hide();
    }));
}

void RateUsPopupView::StopListening()
{
    _subscriptions.Clear();
}

} // namespace game
