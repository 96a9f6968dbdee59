/*
 * Builds two kinds of ad screen, one that fills the screen and one that is a strip, and runs the
 * countdown of the first. AdPlacard::Open lays out the objects, hands them to the component as its
 * wiring and subscribes the buttons. From then on OnUpdate counts steps, the buttons change the
 * state, and ShowProgress redraws the screen from _watchedSteps, _isWatched and _isAsking. Whoever
 * opened the ad follows its course through OnWatched, OnClicked and OnClosed. BannerStrip::Create
 * builds a hidden strip once, and Display then refills or hides it.
 */
#include "vendors/screens/AdScreens.h"

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "vendors/screens/Overlay.h"

#include <fmt/format.h>

namespace vendors {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::LoopType;
using engine::Place;
using engine::Tween;
using engine::Vector2;

namespace {

// Three canvas units to a point: 320 by 50 points make 960 by 150.
constexpr Vector2 BANNER_SIZE{960, 150};
constexpr float FULLY_ROUND = 1000;

/// By BannerPosition.
constexpr Vector2 BANNER_ANCHORS[] = {Anchor::TopLeft,    Anchor::Top,    Anchor::TopRight,
                                      Anchor::Center,     Anchor::Left,   Anchor::Right,
                                      Anchor::BottomLeft, Anchor::Bottom, Anchor::BottomRight};

/// The small yellow label that tells an ad from the game.
void AddAdTag(GameObject& parent, const Place& place)
{
    // The height alone sets the proportions: 64 gives corners of about 21 and text of about 42,
    // and the banner's 44 gives about 15 and 29.
    const float height = place.sizeDelta.y;
    GameObject& tag = engine::AddRoundedBox(parent, "Tag", place, Color::Hex(0xFFDB3D), height / 3).Host();
    engine::AddText(tag, "Text", {}, "Ad", {.size = height * 0.66f, .color = overlay::INK, .weight = 0.03f});
}

// Turns a tween of one swing into an endless one, back and forth, in unscaled time, so that the ad
// keeps moving while the game's time is stopped.
Tween Sway(Tween tween)
{
    return tween.SetEase(engine::Ease::InOutSine).SetLoops(Tween::ENDLESS, LoopType::Yoyo).SetUnscaled();
}

void AddPoster(GameObject& parent, const Creative& creative)
{
    constexpr Vector2 CENTER{0, 190};
    GameObject& rays = engine::AddRays(parent, "Rays", Place::Centered({2100, 2100}, CENTER), creative.glow).Host();
    // A full turn in 30 seconds is 12 degrees a second. Linear easing keeps that speed from one
    // loop to the next, where a curved one would make the rays falter at each turn.
    Tween::RotateBy(rays, {0, 0, -360}, 30).SetEase(engine::Ease::Linear).SetLoops(Tween::ENDLESS).SetUnscaled();
    engine::AddGlow(parent, "Glow", Place::Centered({1300, 1300}, CENTER), creative.glow);

    GameObject& art = engine::AddImage(parent, "Art", Place::Centered({800, 800}, CENTER), creative.art->Path()).Host();
    overlay::PopIn(art);
    // Relative, so the art bobs between its place and 30 units above it, 1.2 seconds each way.
    // This moves the position while PopIn works on the scale, so both can run on the same object.
    Sway(Tween::LocalMove(art, engine::Axis::Y, 30, 1.2f).SetRelative());

    engine::AddText(parent, "Title", Place::Row(0.5f, -330, 160, 50), creative.title, overlay::OutlinedStyle(128));
    engine::AddText(parent, "Slogan", Place::Row(0.5f, -460, 80, 70), creative.slogan, overlay::OutlinedStyle(56));
}

} // namespace

// Only glow is read without Required, so a record may leave it out.
void Creative::Read(engine::RecordReader& read)
{
    read.Required("id", id);
    read.Required("title", title);
    read.Required("slogan", slogan);
    read.Required("action", action);
    read.Required("art", art);
    read.Required("background", background);
    read("glow", glow);
}

// The order of building matters. The question is added to the root after the safe area, so that it
// lies over the ad, and the component comes after all the parts, because its OnCreate calls
// ShowProgress, which writes to them.
AdPlacard& AdPlacard::Open(const Creative& creative, float seconds, bool isRewarded)
{
    GameObject& root = overlay::CreateScreen("FullScreenAd", overlay::Order::FULL_SCREEN_AD);
    engine::AddBlocker(root, "Background", creative.background);
    GameObject& safeArea = overlay::AddSafeArea(root);
    AddPoster(safeArea, creative);

    const overlay::ChunkyButton action = overlay::AddChunkyButton(
        safeArea, "AdAction", Place::Centered({660, 180}, {0, -680}), overlay::Tone::Green, creative.action, "Play");
    Sway(Tween::Scale(action.button.Host(), 1.05f, 0.6f));

    // Offsets are those of the centre: 330 less half of 580 leaves 40 units to the left edge, the
    // same gap that the close button has on the right, 104 less half of 128.
    GameObject& pill = engine::AddRoundedBox(safeArea, "Countdown", Place::At(Anchor::TopLeft, {330, -110}, {580, 120}),
                                             overlay::NIGHT.WithAlpha(0.6f), 40)
                           .Host();
    AddAdTag(pill, Place::At(Anchor::Left, {72, 0}, {92, 64}));
    engine::Text& status = engine::AddText(pill, "Status", Place::Fill({140, 12, 28, 44}), "",
                                           {.size = 46, .weight = 0.015f, .alignment = Anchor::Left});
    GameObject& track =
        engine::AddRoundedBox(pill, "Track", Place::Fill({140, 82, 28, 22}), Color::White.WithAlpha(0.25f), FULLY_ROUND)
            .Host();
    Image& progress = engine::AddRoundedBox(track, "Progress", {}, Color::Hex(0xFFDB3D), FULLY_ROUND);

    engine::Button& close =
        overlay::AddChunkyButton(safeArea, "AdClose", Place::At(Anchor::TopRight, {-104, -110}, {128, 132}),
                                 overlay::Tone::Red, "", "Close")
            .button;

    // Over the whole ad, so that nothing else can be pressed while it asks.
    GameObject& question = engine::AddRect(root, "AdQuestion").Host();
    overlay::AddDim(question);
    GameObject& card = overlay::AddCard(overlay::AddSafeArea(question), Place::Centered({860, 620}));
    engine::AddText(card, "Title", Place::Row(1, -110, 110, 50), "Close the video?", overlay::TitleStyle(80));
    engine::AddText(card, "Text", Place::Row(1, -230, 120, 70), "You will lose your reward.", overlay::BodyStyle(52));
    const overlay::ChunkyButton resume = overlay::AddChunkyButton(
        card, "AdResume", Place::Centered({580, 150}, {0, -70}), overlay::Tone::Green, "KEEP WATCHING");
    const overlay::ChunkyButton giveUp = overlay::AddChunkyButton(
        card, "AdGiveUp", Place::Centered({380, 110}, {0, -225}), overlay::Tone::Muted, "CLOSE AD");
    question.SetActive(false);

    auto& placard = root.AddComponent<AdPlacard>({status, progress, close.Host(), question, seconds, isRewarded});
    // A click is only reported: the ad stays open and its countdown goes on.
    action.button.OnClick.Subscribe(placard, [&placard] { placard.OnClicked.Raise(); });
    close.OnClick.Subscribe(&placard, &AdPlacard::OnCloseTapped);
    resume.button.OnClick.Subscribe(&placard, &AdPlacard::Resume);
    giveUp.button.OnClick.Subscribe(&placard, &AdPlacard::Close);
    return placard;
}

// Counts whole steps and multiplies, so that no rounding error builds up over a long ad. Once
// _isWatched is set the method returns early, so OnWatched is raised at most once. The display is
// updated before the event, so its handlers find the close button already shown.
void AdPlacard::OnUpdate()
{
    if (_isWatched || _isAsking)
        return;
    _isWatched = static_cast<float>(++_watchedSteps) * engine::Time::STEP >= _wiring.seconds;
    ShowProgress();
    if (_isWatched)
        OnWatched.Raise();
}

void AdPlacard::ShowProgress()
{
    _wiring.closeButton->SetActive((_isWatched || _wiring.isRewarded) && !_isAsking);
    _wiring.question->SetActive(_isAsking);
    const float watched = static_cast<float>(_watchedSteps) * engine::Time::STEP;
    // A length of 0 must not be divided by; such an ad shows a full bar from the start.
    _wiring.progress->SetFillAmount(_wiring.seconds > 0 ? watched / _wiring.seconds : 1);
    // Seconds are rounded up: with 30 in all and 12.4 watched, 17.6 are left and the text says 18.
    // The lower bound of 1 matters for a length of 0, which would otherwise read 0 until the first
    // step.
    if (_isWatched)
        _wiring.status->SetText(_wiring.isRewarded ? "Reward earned!" : "Thanks for watching");
    else
        _wiring.status->SetText(fmt::format("{} in {:.0f}", _wiring.isRewarded ? "Reward" : "Skip",
                                            std::max(std::ceil(_wiring.seconds - watched), 1.0f)));
}

void AdPlacard::OnCloseTapped()
{
    if (_isWatched || !_wiring.isRewarded) {
        Close();
        return;
    }
    // OnUpdate does nothing while this is set, so the steps counted so far are kept and Resume
    // goes on from them.
    _isAsking = true;
    ShowProgress();
}

void AdPlacard::Resume()
{
    _isAsking = false;
    ShowProgress();
}

// Also what "AdGiveUp" calls, so an ad closed early raises OnClosed without OnWatched. The event
// is a member raised after Destroy, so this relies on Destroy not freeing the component at once.
void AdPlacard::Close()
{
    Host().SetActive(false);
    Host().Destroy();
    OnClosed.Raise();
}

// The position serves as an index, so BANNER_ANCHORS must keep the order of BannerPosition.
BannerStrip& BannerStrip::Create(BannerPosition position)
{
    const Vector2 anchor = BANNER_ANCHORS[static_cast<int>(position)];
    GameObject& root = overlay::CreateScreen("BannerAd", overlay::Order::BANNER);
    // The row takes the vertical part of the anchor and the frame inside it the horizontal one:
    // for TopLeft the row hugs the top edge and the frame sits at its left end.
    Image& background = engine::AddImage(overlay::AddSafeArea(root), "Background",
                                         Place::Row(anchor.y, 0, BANNER_SIZE.y).WithPivot({0.5f, anchor.y}), "");
    GameObject& frame = engine::AddRoundedBox(background.Host(), "AdBanner",
                                              Place::At(anchor, {}, BANNER_SIZE).WithPivot(anchor), overlay::INK, 32)
                            .Host();
    Image& face = engine::AddRoundedBox(frame, "Face", Place::Fill(engine::Insets::All(7)), Color::White, 26);
    engine::AddImage(frame, "Glow", Place::At(Anchor::Left, {100, 0}, {180, 136}), "Sprites/Ui/Glow");
    Image& art = engine::AddImage(frame, "Art", Place::At(Anchor::Left, {100, 0}, {126, 126}), "");

    // Both lines are centred at 500 and 620 wide, so they run from 190 to 810, between the art,
    // which ends at 163, and the tag, which begins at 871.
    const auto addLine = [&](std::string name, float y, float size) -> engine::Text& {
        engine::TextStyle style = overlay::OutlinedStyle(size);
        style.alignment = Anchor::Left;
        return engine::AddText(frame, std::move(name), Place::At(Anchor::Left, {500, y}, {620, 1.2f * size}), "",
                               style);
    };
    engine::Text& title = addLine("Title", 25, 56);
    engine::Text& slogan = addLine("Slogan", -32, 36);
    AddAdTag(frame, Place::At(Anchor::TopRight, {-56, -42}, {66, 44}));

    auto& strip = root.AddComponent<BannerStrip>({background, face, art, title, slogan});
    // The button sits on the frame and not on the background, so a press on the coloured row
    // beside the strip is no click.
    frame.AddComponent<engine::Button>().OnClick.Subscribe(strip, [&strip] { strip.OnClicked.Raise(); });
    root.SetActive(false);
    return strip;
}

// Null leaves the old content in the hidden strip; the next creative overwrites all of it.
void BannerStrip::Display(const Creative* creative, Color background)
{
    Host().SetActive(creative != nullptr);
    if (!creative)
        return;
    _wiring.background->SetColor(background);
    _wiring.face->SetColor(creative->background);
    _wiring.art->SetSprite(creative->art);
    _wiring.title->SetText(creative->title);
    _wiring.slogan->SetText(creative->slogan);
}

} // namespace vendors
