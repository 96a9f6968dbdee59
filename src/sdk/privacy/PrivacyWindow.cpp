/*
 * Builds the privacy window's objects in code: a dimmed canvas, a safe area and, inside it, a
 * portrait and a landscape variant. AddVariant makes both from the same parts, with a Layout
 * giving the places and size limits, and hands the parts to a PrivacyWindowView. The controller is
 * added last, with both views wired in, and from then on decides which is shown, how large it is
 * and what it says.
 */
#include "sdk/privacy/PrivacyWindow.h"

#include "sdk/privacy/PrivacyPolicyController.h"
#include "vendors/screens/Overlay.h"

namespace sdk {

namespace overlay = vendors::overlay;
using engine::Anchor;
using engine::GameObject;
using engine::Place;

namespace {

/// The window's canvas counts in points, and the sprites are drawn for three units to the point.
constexpr float UNITS_PER_POINT = 3;

/// Where things lie on one variant's card, in units.
struct Layout {
    Place icon, header, description, termsLink, privacyLink, accept;
    // Holds only the size limits, in points; AddVariant fills in the references.
    PrivacyWindowView::Wiring limits;
};

// The two links share a row, half the width each, above the accept button. A maxWidth of 400
// points makes the card 1200 units wide.
Layout Portrait()
{
    return {
        .icon = Place::At(Anchor::Top, {0, -20}, {260, 260}),
        .header = Place::Row(1, -205, 90, 56),
        .description = Place::Fill({72, 275, 72, 440}),
        .termsLink = {{0, 0}, {0.5f, 0}, Anchor::Center, {24, 350}, {-72, 116}},
        .privacyLink = {{0.5f, 0}, {1, 0}, Anchor::Center, {-24, 350}, {-72, 116}},
        .accept = Place::Row(0, 166, 180, 150),
        .limits = {.widthRelativeToScreen = 0.92f, .heightRelativeToScreen = 0.84f, .maxWidth = 400, .maxHeight = 510}};
}

// The links and the accept button share one row, split at 0.3 and 0.6 of the width, because the
// card is low.
Layout Landscape()
{
    return {
        .icon = Place::At(Anchor::TopLeft, {150, -130}, {160, 160}),
        .header = {{0, 1}, {1, 1}, Anchor::Center, {60, -130}, {-400, 100}},
        .description = Place::Fill({72, 220, 72, 240}),
        .termsLink = {{0, 0}, {0.3f, 0}, Anchor::Center, {24, 140}, {-72, 116}},
        .privacyLink = {{0.3f, 0}, {0.6f, 0}, Anchor::Center, {-18, 140}, {-60, 116}},
        .accept = {{0.6f, 0}, {1, 0}, Anchor::Center, {-30, 140}, {-60, 150}},
        .limits = {.widthRelativeToScreen = 0.92f, .heightRelativeToScreen = 0.92f, .maxWidth = 620, .maxHeight = 340}};
}

PrivacyWindowView& AddVariant(GameObject& safeArea, std::string name, const Layout& layout)
{
    GameObject& variant = engine::AddRect(safeArea, std::move(name)).Host();
    // Starts hidden, since the controller switches off only the variant it showed before; one left
    // on here would stay visible beside the chosen one.
    variant.SetActive(false);
    // The size is provisional: UpdateViewSize sets it whenever the view is updated.
    engine::RectTransform& popup = engine::AddRect(variant, "Popup", Place::Centered({}, {0, -8}));

    // Larger than the popup by the factor that it is scaled down with, so that it fills the popup exactly.
    const engine::Vector2 overhang((UNITS_PER_POINT - 1) / 2);
    // The overhang is (3 - 1) / 2 = 1, so the anchors run from -1 to 2, three times the popup.
    // Scaled by a third, a card of 1137 units fills a popup of 379 points.
    GameObject& card = overlay::AddCard(popup.Host(), {.anchorMin = -overhang, .anchorMax = 1.0f + overhang});
    card.SetLocalScale(1 / UNITS_PER_POINT);
    overlay::PopIn(card);

    // The button labels, like the texts below, stay blank until the controller calls SetTexts.
    const auto terms = overlay::AddChunkyButton(card, "TermsLink", layout.termsLink, overlay::Tone::Blue, " ", "Page");
    const auto privacy =
        overlay::AddChunkyButton(card, "PrivacyPolicyLink", layout.privacyLink, overlay::Tone::Blue, " ", "Shield");
    const auto accept =
        overlay::AddChunkyButton(card, "PrivacyAccept", layout.accept, overlay::Tone::Green, " ", "Play");

    PrivacyWindowView::Wiring wiring = layout.limits;
    wiring.popupRect = popup;
    wiring.iconSource = engine::AddImage(card, "AppIcon", layout.icon, "");
    wiring.headerText = engine::AddText(card, "Header", layout.header, "", overlay::TitleStyle(68));
    wiring.descriptionText = engine::AddText(card, "Description", layout.description, "", overlay::BodyStyle(46));
    wiring.termsLinkButton = terms.button;
    wiring.termsLinkText = terms.label;
    wiring.privacyLinkButton = privacy.button;
    wiring.privacyLinkText = privacy.label;
    wiring.acceptButton = accept.button;
    wiring.acceptButtonText = accept.label;
    return variant.AddComponent<PrivacyWindowView>(wiring);
}

} // namespace

// The dim hangs from the root, not the safe area, so the insets do not shrink it. The canvas comes
// first, as its scaler is then taken from the root.
void BuildPrivacyWindow(GameObject& root)
{
    engine::MakeScreenCanvas(root, overlay::Order::PRIVACY_WINDOW);
    overlay::AddDim(root);
    engine::RectTransform& safeArea = engine::AddRect(root, "SafeArea");
    root.AddComponent<PrivacyPolicyController>(
        {.safeAreaRect = safeArea,
         .canvasScaler = root.RequireComponent<engine::CanvasScaler>(),
         .portraitWindow = AddVariant(safeArea.Host(), "Portrait", Portrait()),
         .landscapeWindow = AddVariant(safeArea.Host(), "Landscape", Landscape()),
         .defaultIcon = engine::Sprite::Load("Sprites/Icons/Shield")});
}

} // namespace sdk
