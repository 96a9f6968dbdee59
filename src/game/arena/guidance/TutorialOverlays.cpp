/*
 * Drives two tutorial steps that share one overlay: a fading background, a bouncing label and a
 * button canvas raised by its sorting order. Each step hides the overlay when it is enabled, then
 * decides from flags in TinyPlayerData whether to show it. The upgrade step decides at once, while
 * the other waits for a bones count event and a delay. A click on the step's button writes the
 * flags that keep it from coming back, and hides the overlay.
 */
#include "game/arena/guidance/TutorialOverlays.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasTween.h"
#include "engine/canvas/Image.h"
#include "engine/input/Screen.h"
#include "game/arena/ui/CrusherUIUpgradeView.h"
#include "game/hub/ServicesHubBase.h"
#include "game/player/TinyPlayerData.h"
#include "game/services/AdsService.h"
#include "game/services/IInputService.h"
#include "game/ui/widgets/SwapStateButton.h"

namespace game {

using engine::CanvasTween;
using engine::Link;

namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr float BOUNCE_SECONDS = 0.5f;
// The bounce travels the screen height divided by this: a height of 1400 gives a reach of 100.
constexpr float BOUNCES_IN_A_SCREEN = 14;
constexpr float BACK_TO_CORE_DELAY = 1; // Real seconds.

} // namespace

void TutorialOverlay::OverrideUpgradeButtonSortingTo(int order) const
{
    _overlay.buttonCanvas->SetSortingOrder(order);
}

void TutorialOverlay::ShowOverlay(float direction)
{
    // Puts the label back at rest first, since its position is read below as the start of the
    // bounce; showing again in mid-bounce would otherwise shift it.
    HideOverlay();
    _overlay.fadeBackground->Host().SetActive(true);
    CanvasTween::Fade(*_overlay.fadeBackground, _overlay.fadeOpacity, FADE_SECONDS)
        .From(0.0f)
        .SetEase(engine::Ease::InSine)
        .SetLink(_overlay.fadeBackground->Host(), Link::KillOnDisable);

    engine::RectTransform& label = *_overlay.tutorialLabel;
    label.Host().SetActive(true);
    _startPosition = label.AnchoredPosition();
    const float reach = direction * static_cast<float>(engine::Screen::Height()) / BOUNCES_IN_A_SCREEN;
    CanvasTween::AnchoredMove(label, engine::Axis::Y, _startPosition->y + reach, BOUNCE_SECONDS)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::Tween::ENDLESS, engine::LoopType::Yoyo)
        .SetLink(label.Host(), Link::KillOnDisable);

    OverrideUpgradeButtonSortingTo(1);
}

// Also works before any showing: with no start position stored, the label stays where it is. The
// label is switched off before it is moved back, because that kills the endless bounce, which
// would otherwise go on writing the position.
void TutorialOverlay::HideOverlay()
{
    _overlay.tutorialLabel->Host().SetActive(false);
    _overlay.fadeBackground->Host().SetActive(false);
    // Or each showing would start where the last bounce was cut off.
    if (const std::optional<engine::Vector2> start = std::exchange(_startPosition, std::nullopt))
        _overlay.tutorialLabel->SetAnchoredPosition(*start);
    OverrideUpgradeButtonSortingTo(0);
}

void UpgradesTutorialLabel::OnEnable()
{
    HideOverlay();
    _subscriptions.Add(
        _wiring.crusherUpgradeButton->OnClick.Subscribe(this, &UpgradesTutorialLabel::UpgradeButton_OnClick));
    if (!TinyPlayerData::IsUpgradesTutorialShowed() && TinyPlayerData::CanShowUpgradesTutorial())
        Show();
}

void UpgradesTutorialLabel::OnDisable()
{
    _subscriptions.Clear();
    Hide();
}

void UpgradesTutorialLabel::Show()
{
    ShowOverlay(1);
    SetLabelsActive(false);
}

void UpgradesTutorialLabel::Hide()
{
    HideOverlay();
    SetLabelsActive(true);
}

void UpgradesTutorialLabel::SetLabelsActive(bool isActive) const
{
    for (engine::GameObject* label : _wiring.upgradeLabels)
        label->SetActive(isActive);
}

// The flags change only on this click, so a hint that is disabled without it shows again the next
// time.
void UpgradesTutorialLabel::UpgradeButton_OnClick()
{
    TinyPlayerData::SetIsUpgradesTutorialShowed(true);
    TinyPlayerData::SetCanShowUpgradesTutorial(false);
    Hide();
}

void BackToCoreTutorial::OnEnable()
{
    _adsService = Service<AdsService>();
    _inputService = Service<IInputService>();
    HideOverlay();
    _subscriptions.Add(
        _wiring.backToCoreButton->OnClick.Subscribe(this, &BackToCoreTutorial::BackToCoreButton_OnClick));
    _subscriptions.Add(
        TinyPlayerData::OnBonesCountChanged.Subscribe(this, &BackToCoreTutorial::OnBonesCountChanged_Handler));
    _wiring.stateSwapper->SetState(true);
}

// A value of 1 is ignored; 2 starts the delay, provided the upgrades step is done and this one is
// not.
void BackToCoreTutorial::OnBonesCountChanged_Handler(int visits)
{
    if (visits <= 1 || TinyPlayerData::IsBackToCoreTutorialShowed() || !TinyPlayerData::IsUpgradesTutorialShowed())
        return;
    if (!_delayedShow)
        _delayedShow = engine::Tween::DelayedCall(this, BACK_TO_CORE_DELAY, [this] { Show(); });
}

void BackToCoreTutorial::Show()
{
    _wiring.stateSwapper->SetState(true);
    ShowOverlay(-1);
    SetPlayAllowed(false);
}

void BackToCoreTutorial::BackToCoreButton_OnClick()
{
    TinyPlayerData::SetIsBackToCoreTutorialShowed(true);
    Hide();
}

// Runs on disabling too, so a pending call is killed before it can show the overlay and block the
// input on a closed screen.
void BackToCoreTutorial::Hide()
{
    _delayedShow.Kill();
    HideOverlay();
    SetPlayAllowed(true);
    _subscriptions.Clear();
}

void BackToCoreTutorial::SetPlayAllowed(bool isAllowed) const
{
    // The services may be gone before the scene's screens are.
    if (!_adsService || !_inputService)
        return;
    if (isAllowed)
        _adsService->Enable();
    else
        _adsService->Disable();
    _inputService->EnableInput(isAllowed);
}

} // namespace game
