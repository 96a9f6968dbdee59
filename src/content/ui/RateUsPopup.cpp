/*
 * Assembles the popup that asks for a star rating, with a question card and a thank-you card over
 * one dimmed background. A single wiring is passed by reference through the helpers, which fill in
 * their buttons, animations and stars, and it is moved into the view at the very end. Cards and
 * background carry paired show and hide animations: the show ones start when their object is
 * enabled, and the hide ones are handed to the view.
 */
#include "content/ui/RewardScreens.h"
#include "content/ui/Showcase.h"
#include "engine/canvas/CanvasTween.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common/ButtonScaler.h"
#include "game/ui/rate_us/RateUsPopupView.h"
#include "game/ui/rate_us/StarRow.h"
#include "game/ui/widgets/TweenAnimation.h"

namespace content {

using engine::Anchor;
using engine::Ease;
using engine::GameObject;
using engine::Place;
using engine::Tween;
using game::RateUsPopupView;
using game::TweenAnimation;

namespace {

constexpr int STAR_COUNT = 5;
constexpr float DIM = 0.94f;     ///< Deep, since the reward slots are still up behind it.
constexpr float DURATION = 0.3f; ///< Of each animation, in seconds.

// The tween is made anew on each call of the function, starting from zero scale whatever the card
// was left at. Unscaled time keeps it running while the game's time is stopped. Capturing the card
// by reference works because the component lives on that card.
TweenAnimation& AddShowAnimation(GameObject& card)
{
    const auto grow = [&card] {
        return Tween::Scale(card, 1, DURATION).From(engine::Vec::Zero).SetEase(Ease::OutBack).SetUnscaled();
    };
    return card.AddComponent<TweenAnimation>({.create = grow, .playsOnEnable = true});
}

// Has no starting value, so it shrinks from the card's present scale. It does not ask to play on
// enable; the caller passes it on to be started.
TweenAnimation& AddHideAnimation(GameObject& card)
{
    return card.AddComponent<TweenAnimation>(
        {[&card] { return Tween::Scale(card, 0, DURATION).SetEase(Ease::InBack).SetUnscaled(); }});
}

// Keeps a reference to the image but copies of the two opacities, so the image must outlive the
// returned function.
std::function<engine::Tween()> Fade(engine::Image& dim, float from, float to)
{
    return [&dim, from, to] { return engine::CanvasTween::Fade(dim, to, DURATION).From(from).SetUnscaled(); };
}

// Fills two lists in the same order: the tap buttons with their numbers from 1, and the star
// states, where star n is at index n - 1.
void AddStars(GameObject& card, RateUsPopupView::Wiring& wiring)
{
    using State = game::RewardedButtonStateType;
    GameObject& row = engine::AddRoundedBox(card, "Stars", Place::Row(0, 170, 210, 50), Palette::Sand, 44).Host();
    game::ButtonRowHandler::Wiring buttons;
    for (int number = 1; number <= STAR_COUNT; ++number) {
        // Centres the row around star 3: 152 * (1 - 3) = -304 for the first, 0 for the third and
        // 304 for the last.
        const float x = 152 * (static_cast<float>(number) - (STAR_COUNT + 1) / 2.0f);
        GameObject& star =
            engine::AddRect(row, fmt::format("Star{}", number), Place::Centered({148, 148}, {x, 0})).Host();
        // The states read the other way round from the pictures: Active, a star that can still be
        // tapped, shows the empty one, and Inactive shows the lit one.
        GameObject& unlit = AddIcon(star, "StarEmpty", {}).Host();
        GameObject& lit = AddIcon(star, "Star", {}).Host();
        lit.SetActive(false);
        AddMotion(lit, UiMotion::Pop);

        auto& button = star.AddComponent<engine::Button>();
        buttons.buttons.emplace_back(button, number);
        wiring.presenter.starsStates.emplace_back(star.AddComponent<game::StateButtonView>(
            {{{State::Active, unlit}, {State::Inactive, lit}}, button, star.AddComponent<game::ButtonScaler>()}));
    }
    wiring.buttonRow = row.AddComponent<game::ButtonRowHandler>(std::move(buttons));
}

void AddQuestion(GameObject& safeArea, RateUsPopupView::Wiring& wiring)
{
    GameObject& card = AddTitledCard(safeArea, {900, 900}, "RATE US", Tone::Gold);
    AddRays(card, Place::At(Anchor::Top, {0, -270}, {420, 420}), Palette::Gold);
    engine::AddImage(card, "Hero", Place::At(Anchor::Top, {0, -270}, {450, 330}), "Sprites/Ui/Hero");
    AddUiEffect(card, "Sparkles", {0, 180});
    engine::AddText(card, "Body", Place::Row(1, -520, 150, 70), "Having fun?\nTap a star to tell us!", BodyStyle(56));
    AddStars(card, wiring);
    wiring.closeButton = AddCloseButton(card, "Close");

    // Negative insets reach 60 past the card on each side, 1020 by 1020 for a card of 900, to take
    // in the close button.
    const Place beyondCloseButton = Place::Fill(engine::Insets::All(-60));
    // Added after the stars and the close button so that it lies over them and catches their taps
    // while active. It starts switched off.
    engine::Image& curtain = engine::AddBlocker(card, "Curtain");
    curtain.GetRectTransform().SetPlace(beyondCloseButton);
    curtain.Host().SetActive(false);
    wiring.presenter.buttonsCurtain = curtain.Host();

    // The result is dropped because this animation starts by itself when the card is enabled.
    AddShowAnimation(card);
    wiring.hideAnimation = AddHideAnimation(card);
}

void AddThanks(GameObject& safeArea, RateUsPopupView::Wiring& wiring)
{
    GameObject& card = AddTitledCard(safeArea, {860, 860}, "THANK YOU!", Tone::Blue);
    // Switched off before its show animation is added, so that the animation waits until the card
    // is enabled.
    card.SetActive(false);
    AddMotion(AddIcon(card, "Heart", Place::At(Anchor::Top, {0, -250}, {240, 240})).Host(), UiMotion::Pulse);
    engine::AddText(card, "Body", Place::Row(1, -480, 150, 70), "Your rating helps us make the game better.",
                    BodyStyle(56));
    const Place place = Place::At(Anchor::Bottom, {0, 160}, {480, 170});
    wiring.closeThanksButton = AddChunkyButton(card, "CloseThanks", place, Tone::Green, "OK", "Play").button;
    wiring.showThanksAnimation = AddShowAnimation(card);
    wiring.hideThanksAnimation = AddHideAnimation(card);
}

} // namespace

void AddRateUsPopup(GameObject& uiRoot)
{
    const Dialog dialog = AddDialog(uiRoot, "RateUsPopup", game::UIPopupType::RATE_US, DIM);
    engine::Image& dim = *dialog.entrance.fadeBackground;
    // The background gets two animations: this one fades from 0 to 0.94 on enable, and the one in
    // the wiring goes back from 0.94 to 0.
    dim.Host().AddComponent<TweenAnimation>({.create = Fade(dim, 0, DIM), .playsOnEnable = true});

    RateUsPopupView::Wiring wiring{.popup = dialog.wiring,
                                   .fadeBackground = dim.Host(),
                                   .hideFadeAnimation =
                                       dim.Host().AddComponent<TweenAnimation>({.create = Fade(dim, DIM, 0)})};
    AddQuestion(dialog.safeArea, wiring);
    AddThanks(dialog.safeArea, wiring);
    // Comes after both cards, so the shower falls in front of them.
    wiring.presenter.effect = AddUiEffect(dialog.safeArea, "StarShower", {0, -250});
    dialog.host.AddComponent<RateUsPopupView>(std::move(wiring));
}

} // namespace content
