/*
 * Fills both variants of the privacy window, shows the one that suits the screen and passes the
 * player's clicks on to the service. OnCreate sets the texts and icons once, then UpdateView runs
 * at the start and on each change of orientation or screen size. UpdateView sets the scale, fits
 * the safe area, picks a variant and sizes its popup, in that order, since each step measures what
 * the one before has set. The click handlers follow the shown variant.
 */
#include "sdk/privacy/PrivacyPolicyController.h"

#include "engine/canvas/CanvasBuilder.h"
#include "sdk/core/Halvoren.h"
#include "sdk/platform/ScreenUtility.h"
#include "sdk/privacy/PrivacyPolicyService.h"
#include "sdk/settings/Settings.h"

namespace sdk {

using engine::Screen;
using engine::Vector2;

namespace {

// At this density one point is one pixel; at 480 dots per inch the canvas scale is 480 / 160 = 3.
constexpr float POINTS_PER_INCH = 160;

// Caps the length only when max is above 0, then drops the fraction: 379.04 with a max of 400
// gives 379, and 500 gives 400.
float Limit(float length, int max)
{
    return std::trunc(max > 0 ? std::min(length, static_cast<float>(max)) : length);
}

} // namespace

engine::Event<>& PrivacyWindowView::OnAcceptClicked() const
{
    return _wiring.acceptButton->OnClick;
}

engine::Event<>& PrivacyWindowView::OnPrivacyLinkClicked() const
{
    return _wiring.privacyLinkButton->OnClick;
}

engine::Event<>& PrivacyWindowView::OnTermsLinkClicked() const
{
    return _wiring.termsLinkButton->OnClick;
}

void PrivacyWindowView::SetTexts(const PrivacyPolicyTexts& texts, std::string_view description)
{
    _wiring.headerText->SetText(texts.Header);
    _wiring.descriptionText->SetText(description);
    _wiring.privacyLinkText->SetText(texts.PrivacyPolicyLinkText);
    _wiring.termsLinkText->SetText(texts.TermsOfUseLinkText);
    _wiring.acceptButtonText->SetText(texts.AcceptButton);
}

void PrivacyWindowView::SetAppIcon(const engine::SpritePtr& icon)
{
    _wiring.iconSource->SetSprite(icon);
}

void PrivacyWindowView::UpdateViewSize()
{
    const Vector2 room = engine::RectTransform::Of(Host()).Size();
    _wiring.popupRect->SetSizeDelta({Limit(room.x * _wiring.widthRelativeToScreen, _wiring.maxWidth),
                                     Limit(room.y * _wiring.heightRelativeToScreen, _wiring.maxHeight)});
}

// Both variants get their words here, so a later switch only has to show the other one. The
// description is not chosen again while the window is open.
void PrivacyPolicyController::OnCreate()
{
    _privacyPolicyService = Resolve<IPrivacyPolicyService>();
    if (auto* screen = Resolve<IScreenOrientationService>()) {
        screen->OnOrientationChanged.Subscribe(this, &PrivacyPolicyController::UpdateView);
        screen->OnScreenSizeChanged.Subscribe(this, &PrivacyPolicyController::UpdateView);
    }

    const PrivacyPolicyTexts* boundTexts = Resolve<PrivacyPolicyTexts>();
    const PrivacyPolicyTexts texts = boundTexts ? *boundTexts : PrivacyPolicyTexts::Default();
    const engine::SpritePtr& appIcon = Halvoren::GetSettings().AppIconTexture;
    for (PrivacyWindowView* window : {_wiring.portraitWindow.Get(), _wiring.landscapeWindow.Get()}) {
        window->SetTexts(texts, ChooseDescription(texts));
        window->SetAppIcon(appIcon ? appIcon : _wiring.defaultIcon);
    }
}

// The result refers into `texts`, which must outlive it. A new player for whom the form applies
// gets TcfDescription; one who accepted earlier gets DefaultToTcfDescription.
const std::string& PrivacyPolicyController::ChooseDescription(const PrivacyPolicyTexts& texts) const
{
    if (!_privacyPolicyService || !_privacyPolicyService->IsTcfGdprNeeded())
        return texts.DefaultDescription;
    return _privacyPolicyService->IsGdprAccepted() ? texts.DefaultToTcfDescription : texts.TcfDescription;
}

void PrivacyPolicyController::UpdateView()
{
    _wiring.canvasScaler->SetConstantPixelSize(Screen::Dpi() / POINTS_PER_INCH);
    FitSafeArea();
    // Brings the layout up to date, because the width read next depends on the new scale and
    // anchors.
    engine::Canvas::UpdateAll();

    // The width is in points and is rounded first, so with a limit of 481 a width of 480.6 counts
    // as wide.
    const bool isWide = std::lround(_wiring.safeAreaRect->Size().x) >= _wiring.landscapeStartWidth;
    PrivacyWindowView& window = isWide ? *_wiring.landscapeWindow : *_wiring.portraitWindow;
    if (_currentActiveWindow != &window)
        Activate(window);
    window.UpdateViewSize();
}

// Turns the insets into anchors, as fractions of the screen: a top inset of 120 on a height of
// 2400 puts the upper anchor at 0.95.
void PrivacyPolicyController::FitSafeArea()
{
    const Insets insets = ScreenUtility().GetScreenInsets();
    const Vector2 min = glm::abs(Vector2(insets.Left, insets.Bottom) / Screen::Size());
    const Vector2 max = 1.0f - glm::abs(Vector2(insets.Right, insets.Top) / Screen::Size());
    _wiring.safeAreaRect->SetPlace({.anchorMin = min, .anchorMax = max});
}

// The old variant's handlers are dropped before the new ones are added, so the set holds those of
// one variant. Without a service the window still shows, but its buttons get no handlers, as these
// use the service unchecked.
void PrivacyPolicyController::Activate(PrivacyWindowView& window)
{
    if (_currentActiveWindow) {
        _subscriptions.Clear();
        _currentActiveWindow->Host().SetActive(false);
    }
    _currentActiveWindow = window;
    window.Host().SetActive(true);
    if (!_privacyPolicyService)
        return;
    _subscriptions.Add(window.OnAcceptClicked().Subscribe(this, &PrivacyPolicyController::OnAcceptClicked_Handler));
    _subscriptions.Add(
        window.OnPrivacyLinkClicked().Subscribe(this, [this] { _privacyPolicyService->OpenPrivacyPolicyLink(); }));
    _subscriptions.Add(
        window.OnTermsLinkClicked().Subscribe(this, [this] { _privacyPolicyService->OpenTermsOfUseLink(); }));
}

// The second acceptance is stored only if the consent form applies now. Otherwise its key stays
// unset, and the player can still be asked when the form applies later.
void PrivacyPolicyController::OnAcceptClicked_Handler()
{
    _privacyPolicyService->AcceptPrivacyPolicy();
    if (_privacyPolicyService->IsTcfGdprNeeded())
        _privacyPolicyService->AcceptTcfPrivacyPolicy();
}

} // namespace sdk
