/*
 * Builds composite widgets out of the kit's simpler parts. A typical function creates the kit
 * piece, then moves, resizes or reorders its children, and hands back references to them. The
 * upgrade card and the progress track return a filled `wiring` beside their host and leave adding
 * the component to the caller, while the multiplier dial completes the caller's wiring and adds
 * the component itself. Sizes are often derived from one measure, such as the dial's radius or a
 * pill's icon height, so changing that measure moves the dependent parts along with it.
 */
#include "content/ui/Widgets.h"

#include "content/ui/Showcase.h"
#include "engine/particles/ParticleSystem.h"
#include "game/common/ButtonScaler.h"

namespace content {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Place;
using engine::Vector2;

namespace {

/// The dial's measures, to which Sprites/Ui/Wedge is drawn. Five slots cover the pointer's swing of 40 degrees a side.
constexpr float DIAL_RADIUS = 580;
constexpr float SLOT_DEGREES = 16;
// The length of this array sets the number of slots, and the dial centres whatever number there
// is. A sixth colour would start the arc at 40 degrees instead of 32 and widen it beyond the swing
// given above.
constexpr Color SLOT_COLORS[] = {Palette::Blue, Palette::Green, Palette::Gold, Palette::Green, Palette::Blue};

/// Looks like a strip at the bottom of the card, but takes presses on all of it.
KitButton AddPriceButton(GameObject& card, std::string name, Tone tone, std::string label, std::string_view icon)
{
    const Place strip = Place::Row(0, 78, 108, 20);
    const KitButton button = AddChunkyButton(card, std::move(name), strip, tone, std::move(label), icon);
    // The button is first built at the strip's place, then its root is given the default place and
    // only the visible face goes back to the strip. The root is what takes the presses, so the two
    // places must not be swapped.
    engine::RectTransform::Of(button.Host()).SetPlace({});
    button.face.GetRectTransform().SetPlace(strip);
    button.label->SetFontSize(54);
    return button;
}

} // namespace

UpgradeCard AddUpgradeCard(GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                           std::string title, std::string_view icon, std::string_view currencyIcon)
{
    GameObject& card =
        AddTile(parent, name + "Card", Place::At(anchor, position, UPGRADE_CARD_SIZE), Palette::Cream).Host();
    engine::AddRoundedBox(card, "Well", Place::Fill({20, 20, 20, 140}), Color::Hex(0xBFE6FF), 26);
    AddIcon(card, icon, Place::At(Anchor::Top, {-52, -124}, {164, 164}));
    AddTab(card, "Title", Place::Row(1, -2, 66, 46), std::move(title), Palette::Purple);
    engine::Text& level = AddLabel(card, "Level", Place::At(Anchor::Top, {88, -124}, {96, 120}), "1\nLVL", 50);

    const KitButton coins = AddPriceButton(card, name, Tone::Green, "0", currencyIcon);
    const KitButton rewarded = AddPriceButton(card, name + "Ad", Tone::Gold, "FREE", "Video");
    // Both buttons cover the same card, so only one may be active at a time; the card starts with
    // the one for coins.
    rewarded.Host().SetActive(false);
    AddBand(card);
    // The references point at the children built above. The green button's face is listed with
    // both its normal and its muted sprite, and the rewarded button's label is listed for hiding,
    // as the spinner shares that button's content.
    return {card,
            {
                .fx = AddUiEffect(card, "Upgrade"),
                .notification = AddNotificationMark(card),
                .lvlInfo = level,
                .upgradePrice = coins.label,
                .videoIcon = rewarded.icon->Host(),
                .loadingIcon = AddSpinner(rewarded.content, Place::Centered({68, 68})),
                .coinsState = coins.button,
                .rewardedState = rewarded.button,
                .imagesToDeactivate = {{coins.face, ButtonSprite(Tone::Green), ButtonSprite(Tone::Muted)}},
                .objectsToHide = {rewarded.label->Host()},
            }};
}

game::MultiplyMiniGame& AddMultiplierDial(GameObject& parent, Vector2 anchor, Vector2 position,
                                          game::MultiplyMiniGame::Wiring wiring)
{
    GameObject& dial = engine::AddRect(parent, "MultiplierDial", Place::At(anchor, position, {})).Host();
    // The arc's centre lies one radius below the dial's origin, which puts the slot at 0 degrees
    // exactly on the origin.
    const Vector2 center(0, -DIAL_RADIUS);
    // With five slots this is 16 * 4 / 2 = 32, and the loop steps through 32, 16, 0, -16 and -32.
    float degrees = SLOT_DEGREES * static_cast<float>(std::size(SLOT_COLORS) - 1) / 2;
    for (const Color& color : SLOT_COLORS) {
        const engine::Quaternion turn = engine::Euler(0, 0, degrees);
        // Turns the up vector and walks one radius along it from the centre. At 32 degrees the
        // slot ends up about 307 to the side of the middle one and 88 below it.
        const Place place = Place::Centered({200, 180}, center + Vector2(turn * engine::Vec::Up) * DIAL_RADIUS);
        GameObject& slot = engine::AddImage(dial, "Slot", place, "Sprites/Ui/Wedge", color).Host();
        // The same turn is applied to the slot itself, so the wedge and the label inside it point
        // away from the centre.
        slot.SetLocalRotation(turn);
        engine::Text& value = AddLabel(slot, "Value", Place::Centered({124, 100}, {0, 14}), "", 76);
        slot.AddComponent<game::UIMultiplierGameSlot>({.valueText = value});
        degrees -= SLOT_DEGREES;
    }

    // Sits at the arc's centre, so rotating it carries the selector along the circle on which the
    // slots lie.
    GameObject& pivot = engine::AddRect(dial, "PointerPivot", Place::Centered({}, center)).Host();
    AddIcon(pivot, "Pointer", Place::Centered({100, 100}, {0, DIAL_RADIUS - 84}));
    wiring.pointerPivot = pivot;
    // Must stay at the full radius, as the slots do; the pointer's picture sits 84 further in and
    // does not mark the selected spot.
    wiring.selector = engine::AddRect(pivot, "Selector", Place::Centered({}, {0, DIAL_RADIUS})).Host();
    // Half a slot along the arc, so that exactly one is always selected.
    wiring.slotSelectedDistance = DIAL_RADIUS * SLOT_DEGREES / 2 * engine::DEG_TO_RAD;
    // `wiring` is the function's own copy, so it has to be complete before it is passed on here.
    return dial.AddComponent<game::MultiplyMiniGame>(wiring);
}

ProgressTrack AddProgressTrack(GameObject& parent, const Place& place, std::string_view goalIcon)
{
    constexpr float GOAL_SIZE = 112;
    Image& fill = AddFillBar(parent, "Progress", place, Palette::Green);
    GameObject& frame = *fill.Host().Parent();
    // Pale, since the bar takes each creature's colour.
    frame.Require("Track").RequireComponent<Image>().SetColor(Color::Hex(0xE6E2FF));
    AddIcon(frame, goalIcon, Place::At(Anchor::Right, {GOAL_SIZE * 0.3f, 14}, Vector2(GOAL_SIZE)));

    // The coloured part grows from the frame's left end, and carries the head over everything else.
    engine::RectTransform& bar = fill.GetRectTransform();
    // Anchored to the frame's left edge over its full height, 8 in from the end and 16 shorter
    // than the frame. The width starts at zero.
    bar.SetPlace({{0, 0}, {0, 1}, Anchor::Left, {8, 0}, {0, -16}});
    bar.Host().SetAsLastSibling();
    Image& head = AddIcon(bar.Host(), "Creature", Place::At(Anchor::Right, {0, 4}, {104, 104}));
    // The negative inset widens the band by 89.6 on the right: the goal icon's offset of 33.6 plus
    // half its size of 112.
    AddBand(frame, Place::Fill({.right = -GOAL_SIZE * 0.8f}));
    return {frame, {.bar = bar, .progressBarPointImage = head, .completedProgressBarImage = fill, .widthOffset = 40}};
}

IconLabel AddAmountPill(GameObject& parent, std::string name, const Place& place, std::string_view icon)
{
    const IconLabel amount = AddIconLabel(parent, std::move(name), place, icon, "0");
    // The remaining measures scale with the icon. At a height of 100 the pill starts 30 from the
    // left, the text starts at 105 and the font size is 56.
    const float height = amount.icon.GetRectTransform().Size().y;
    AddPill(amount.root, "Pill", Place::Fill({height * 0.3f, height * 0.1f, 0, height * 0.1f}))
        .Host()
        .SetAsFirstSibling();
    amount.label.GetRectTransform().SetPlace(Place::Fill({.left = height * 1.05f, .right = height * 0.25f}));
    amount.label.SetFontSize(height * 0.56f);
    AddBand(amount.root);
    return amount;
}

KitButton AddMenuButton(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Tone tone,
                        std::string caption, std::string_view icon)
{
    KitButton button =
        AddChunkyButton(parent, std::move(name), Place::At(anchor, position, {184, 196}), tone, {}, icon);
    button.icon->GetRectTransform().SetPlace(Place::Centered({144, 144}, {0, 10}));
    // The button is built without a caption, because this one belongs on the face with its own
    // place and size. Storing it in `label` lets callers reach it as on other kit buttons.
    button.label = &AddLabel(button.face.Host(), "Label", Place::Row(0, 24, 56, 8), std::move(caption), 46);
    AddBand(button.Host());
    return button;
}

} // namespace content
