/*
 * Builds the settings, returned-stickmen and double-reward popups as trees of objects. The three
 * builders follow one path: AddDialog gives a host, a safe area, a wiring and an entrance; a
 * titled card with its widgets goes into the safe area; and the last statement puts the game
 * component on the host with references to those widgets. That component therefore has to come
 * after whatever it refers to.
 */
#include "content/ui/RewardScreens.h"
#include "content/ui/Showcase.h"
#include "game/ui/popups/DoubleCurrencyPopup.h"
#include "game/ui/popups/MenHasBeenRegeneratedPopup.h"
#include "game/ui/popups/SettingsPopup.h"
#include "game/ui/widgets/LinkButtons.h"
#include "game/ui/widgets/SwapStateButton.h"
#include "game/ui/widgets/SwitchToggle.h"
#include "game/ui/widgets/UIVibroButton.h"

namespace content {

using engine::AddRect;
using engine::AddRoundedBox;
using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;
using game::UIPopupType;

namespace {

// Shared by the vibration row and the button rows, so that their edges line up in the column.
constexpr float SETTINGS_ROW_WIDTH = 720;

void AddVibrationRow(GameObject& column)
{
    GameObject& row =
        AddRoundedBox(column, "VibrationRow", Place::Centered({SETTINGS_ROW_WIDTH, 170}), Palette::Sand, 40).Host();
    AddIcon(row, "Vibration", Place::At(Anchor::Left, {84, 0}, {112, 112}));
    AddLabel(row, "Caption", Place::Fill({.left = 150, .right = 240}), "VIBRATION", 52);

    // Corner radii are half the heights, which makes the ends round: 54 for the frame's 108, and
    // 46 for the track, which is 108 - 2 * 8 = 92 high.
    GameObject& frame =
        AddRoundedBox(row, "Vibration", Place::At(Anchor::Right, {-128, 0}, {196, 108}), Palette::Ink, 54).Host();
    GameObject& track =
        AddRoundedBox(frame, "Track", Place::Fill(engine::Insets::All(8)), Color::Hex(0x8C82C4), 46).Host();
    // Rests at the left end. Its edge is at -44 - 38 = -82 and the track's at -90, so the gap of 8
    // matches the one above and below it.
    engine::Image& handle =
        AddRoundedBox(track, "Handle", Place::Centered({76, 76}, {-44, 0}), Color::Hex(0xE4DFFF), 38);
    // The Toggle is made as an argument, so it is already on the frame when the two components
    // that share the object with it are added.
    frame.AddComponent<game::UIVibroButton>({frame.AddComponent<engine::Toggle>()});
    frame.AddComponent<game::SwitchToggle>({handle, Color::Hex(0x5FD12E), Color::White});
}

/// The sunny well of a card, in which its picture stands.
GameObject& AddPictureWell(GameObject& card, Color color)
{
    GameObject& well = AddRoundedBox(card, "Well", Place::Row(1, -340, 430, 60), color, 44).Host();
    AddRays(well, Place::Centered({430, 430}), Color::White);
    AddUiEffect(well, "Sparkles");
    return well;
}

} // namespace

void AddSettingsPopup(GameObject& uiRoot)
{
    const Dialog dialog = AddDialog(uiRoot, "SettingsPopup", UIPopupType::SETTINGS);
    GameObject& card = AddTitledCard(dialog.safeArea, {860, 1040}, "SETTINGS", Tone::Blue);
    // The insets leave 1040 - 150 = 890 for the rows, which take 170 + 4 * 140 + 4 * 28 = 842. One
    // more button row needs another 168, so the card would have to grow.
    GameObject& column = AddRect(card, "Rows", Place::Fill({.top = 100, .bottom = 50})).Host();
    column.AddComponent<engine::ColumnLayout>({.spacing = 28});
    const auto addRow = [&](std::string name, Tone tone, std::string label, std::string_view icon) -> engine::Button& {
        const Place place = Place::Centered({SETTINGS_ROW_WIDTH, 140});
        return AddChunkyButton(column, std::move(name), place, tone, std::move(label), icon).button;
    };

    AddVibrationRow(column);
    engine::Button& support = addRow("Support", Tone::Green, "SUPPORT", "Heart");
    // Support carries its own component and is not passed to SettingsPopup, unlike the other three
    // buttons.
    support.Host().AddComponent<game::OpenSupportFormButton>({support});
    engine::Button& privacyPolicy = addRow("PrivacyPolicy", Tone::Blue, "PRIVACY POLICY", "Shield");
    engine::Button& termsOfUse = addRow("TermsOfUse", Tone::Blue, "TERMS OF USE", "Page");
    engine::Button& privacySettings = addRow("PrivacySettings", Tone::Purple, "PRIVACY SETTINGS", "Settings");
    // The fields go by position and the last four are all buttons, so a swapped pair would still
    // compile. Their order differs from that of the rows.
    dialog.host.AddComponent<game::SettingsPopup>(
        {dialog.wiring, dialog.entrance, AddCloseButton(card, "Close"), privacySettings, privacyPolicy, termsOfUse});
}

void AddMenRegeneratedPopup(GameObject& uiRoot)
{
    const Dialog dialog = AddDialog(uiRoot, "MenRegeneratedPopup", UIPopupType::MEN_REGENERATED);
    GameObject& card = AddTitledCard(dialog.safeArea, {900, 1020}, "THEY'RE BACK!", Tone::Red);
    GameObject& well = AddPictureWell(card, Color::Hex(0x8FD6FF));
    // The middle figure comes last so that it is drawn over the two at its sides.
    for (const float x : {-230.0f, 230.0f, 0.0f}) {
        // The height puts the feet on one line: 230 / 2 - 165 = -50 and 320 / 2 - 165 = -5 are the
        // centres, and both lower edges come out at -165.
        const float size = x == 0 ? 320 : 230;
        AddMotion(AddIcon(well, "Stickman", Place::Centered({size, size}, {x, size / 2 - 165})).Host(),
                  UiMotion::Wiggle);
    }
    engine::AddText(card, "Body", Place::Row(1, -660, 150, 70),
                    "The arena is full of stickmen again. Time for a snack!", BodyStyle(54));

    const KitButton enter = AddChunkyButton(card, "EnterArena", Place::At(Anchor::Bottom, {0, 160}, {660, 180}),
                                            Tone::Green, "LET'S GO", "Arena");
    AddMotion(enter.Host(), UiMotion::Pulse);
    engine::Button& close = AddCloseButton(card, "Close");
    AddMotion(close.Host(), UiMotion::Pop);
    dialog.host.AddComponent<game::MenHasBeenRegeneratedPopup>({dialog.wiring, dialog.entrance, enter.button, close});
}

void AddDoubleCurrencyPopup(GameObject& uiRoot)
{
    const Dialog dialog = AddDialog(uiRoot, "DoubleCurrencyPopup", UIPopupType::DOUBLE_CURRENCY);
    GameObject& card = AddTitledCard(dialog.safeArea, {900, 1020}, "TREASURE!", Tone::Gold);
    GameObject& well = AddPictureWell(card, Color::Hex(0xB79CFF));
    // Mirrors one gem to both sides: x = -170 turned by 20 degrees, and x = 170 turned by -20.
    for (const float side : {-1.0f, 1.0f})
        AddIcon(well, "Gem", Place::Centered({190, 190}, {170 * side, -10}))
            .Host()
            .SetLocalEulerAngles({0, 0, -20 * side});
    // Added after the side gems, so it overlaps them.
    AddMotion(AddIcon(well, "Gem", Place::Centered({290, 290}, {0, 20})).Host(), UiMotion::Pulse);
    engine::Text& amount = AddLabel(card, "Amount", Place::Row(1, -556, 130, 100), "0", 136, Palette::Pink);

    const KitButton take =
        AddChunkyButton(card, "TakeDouble", Place::At(Anchor::Bottom, {0, 270}, {680, 190}), Tone::Muted);
    // The gold face with the video icon is one state of the button, the spinner the other. They
    // are separate children of the face, so that hiding one leaves the other in sight.
    GameObject& ready = engine::AddImage(take.face.Host(), "Ready", {}, ButtonSprite(Tone::Gold)->Path()).Host();
    // Siblings are drawn in order, so the gold picture has to go first to lie beneath what the
    // button's face already holds.
    ready.SetAsFirstSibling();
    // Used for both the video icon and the spinner, so one takes the other's spot when the state
    // changes.
    const Place iconPlace = Place::At(Anchor::Left, {100, 8}, {124, 124});
    AddIcon(ready, "Video", iconPlace);
    GameObject& waiting = AddSpinner(take.face.Host(), iconPlace);
    AddLabel(take.content, "Factor", Place::Centered({150, 110}, {-84, 0}), "×2", 100);
    const IconLabel doubled = AddIconLabel(take.content, "Doubled", Place::Centered({300, 104}, {156, 0}), "Gem", "0");
    engine::Button& noThanks =
        AddPlainButton(card, "NoThanks", Place::At(Anchor::Bottom, {0, 106}, {500, 110}), "NO THANKS", Palette::Ink);
    AddMotion(noThanks.Host(), UiMotion::Pop);

    dialog.host.AddComponent<game::DoubleCurrencyPopup>({
        .reward = {dialog.wiring, dialog.entrance, take.button, noThanks},
        .rewardAmountText = amount,
        .x2RewardText = doubled.label,
        .buttonStates = take.Host().AddComponent<game::SwapStateButton>({ready, waiting}),
        .iconRoot = well,
    });
}

} // namespace content
