/*
 * Builds the arena's interface under one UI root and returns that root. Each helper lays out a
 * part as nested rectangles, then adds the game component that runs it, wired to the pieces just
 * made. Siblings are layered in the order they are added, so the calls in AddArenaInterface also
 * set what covers what, from the touch area at the back to the currency flights in front. The
 * touch area's handler is shared by the main menu and the gameplay panel, and the upgrades popup
 * is handed to the main menu, so those must exist first.
 */
#include "content/arena/ArenaContent.h"
#include "content/ui/Interface.h"
#include "content/ui/RewardScreens.h"
#include "content/ui/RunPanels.h"
#include "content/ui/Showcase.h"
#include "content/ui/Widgets.h"
#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "game/arena/guidance/TutorialOverlays.h"
#include "game/arena/ui/CapacityBar.h"
#include "game/arena/ui/CrusherJoystick.h"
#include "game/arena/ui/CrusherUICompleteLevelPopup.h"
#include "game/arena/ui/CrusherUIGamePlayPanel.h"
#include "game/arena/ui/CrusherUIMainMenuPanel.h"
#include "game/arena/ui/CrusherUIStateListner.h"
#include "game/arena/ui/CrusherUIUpgradeView.h"
#include "game/arena/ui/CrusherUpgradesPopup.h"
#include "game/arena/ui/ProgressBar.h"
#include "game/arena/ui/UILoadLevelPanel.h"
#include "game/arena/ui/UISwitchSceneButton.h"
#include "game/common/Enums.h"
#include "game/services/InputHandler.h"
#include "game/services/screens/CanvasTextMessage.h"
#include "game/ui/panels/WarningPart.h"
#include "game/ui/widgets/SwapStateButton.h"
#include "game/ui/widgets/Timer.h"
#include "game/ui/widgets/UICurrencyDataView.h"
#include "game/ui/widgets/UITutorialFinger.h"

namespace content {

using engine::AddImage;
using engine::AddRect;
using engine::AddRoundedBox;
using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Insets;
using engine::Place;
using engine::Vector2;
using game::CrusherUpgrades;
using game::UIPanelType;
using game::UIPopupType;

namespace {

// A corner radius far beyond half of the boxes it is used on, which asks for fully round ends.
constexpr float ROUND = 1000;
constexpr Color TRACK_COLOR = Color::Hex(0x5B4FA8);
/// From the top right corner of the safe area.
constexpr Vector2 BACK_BUTTON{-114, -256};

/// A bar's dark frame, and the part of a texture that fills it from its bottom left. Returns the fill.
engine::RawImage& AddBarFill(GameObject& bar, const std::string& texture)
{
    // Negative insets grow the frame beyond the bar: a bar of 44 by 420 gets a frame of 60 by 436.
    // It comes before the track, which must lie on top of it.
    AddRoundedBox(bar, "Frame", Place::Fill(Insets::All(-8)), Palette::Ink, ROUND);
    GameObject& track = AddRoundedBox(bar, "Track", {}, TRACK_COLOR, ROUND).Host();
    // Cuts the fill off at the track's rectangle.
    track.AddComponent<engine::RectMask>();
    // The fill starts with no size, and with its pivot in the corner it grows up and to the right.
    // The component that receives its transform has to size it.
    const Place corner = Place::At(Anchor::BottomLeft, {}, {}).WithPivot(Anchor::BottomLeft);
    return AddRect(track, "Fill", corner)
        .Host()
        .AddComponent<engine::RawImage>(engine::Assets::Load<engine::Texture>(texture));
}

void AddCapacityBar(GameObject& safeArea)
{
    // Used for the rectangle and again in the CapacityBar wiring, so that the drawn bar and the
    // size its component reckons with stay the same.
    constexpr Vector2 SIZE{44, 420};
    GameObject& bar = AddRect(safeArea, "CapacityBar", Place::At(Anchor::TopLeft, {76, -420}, SIZE)).Host();
    engine::RawImage& fill = AddBarFill(bar, "Textures/Arena/CapacityFill");

    // At 76 wide on a bar of 44, the line sticks out by 16 on either side.
    engine::Image& line = AddRoundedBox(bar, "MaxLine", Place::At(Anchor::Bottom, {}, {76, 20}), Palette::Ink, ROUND);
    AddRoundedBox(line.Host(), "Inside", Place::Fill(Insets::All(5)), Color::White, ROUND);
    engine::Text& max = AddLabel(line.Host(), "MaxLabel", Place::Centered({100, 44}), "MAX", 36);
    AddBand(bar, Place::Fill(Insets::All(-8)));

    GameObject& counter = AddRect(bar, "Bones", Place::At(Anchor::Bottom, {0, -30}, {108, 108})).Host();
    // Reaches 56 further down than the counter, because the amount hangs over its bottom edge.
    AddBand(counter, Place::Fill({.bottom = -56}));
    GameObject& root = AddRect(counter, "Root").Host();
    GameObject& mark = AddImage(root, "OverWeight", {}, "Sprites/Ui/Disc", Palette::Ink).Host();
    AddImage(mark, "Inside", Place::Fill(Insets::All(8)), "Sprites/Ui/Disc", Color::Hex(0xFF8CC6));
    GameObject& bone = AddIcon(mark, "Bone", Place::Centered({82, 82})).Host();
    // The bone serves as the icon and as the target of the flying particles. It is a child of the
    // disc that CapacityBar gets as its overweight mark, so hiding that disc would hide the bone
    // too.
    const game::CurrencyCounter::Wiring bones{
        .canvas = counter.AddComponent<engine::Canvas>(),
        .root = root,
        .icon = bone,
        .amountText = AddLabel(root, "Amount", Place::At(Anchor::Bottom, {0, -26}, {150, 70}), "0", 60),
        .moneyParticlesTarget = bone};
    counter.AddComponent<game::UICurrencyDataView>({bones, game::CurrencyType::Bones});

    // Both label positions are 88, so x is the same whether the bar is full or not. The label is
    // 100 wide, which puts its left edge at 88 - 50 = 38, the right end of the 76 wide line.
    bar.AddComponent<game::CapacityBar>({.progress = fill.GetRectTransform(),
                                         .progressImage = fill,
                                         .size = SIZE,
                                         .overWeight = mark,
                                         .green = Palette::Green,
                                         .yellow = Palette::Gold,
                                         .red = Palette::Red,
                                         .maxLine = line.GetRectTransform(),
                                         .maxLabel = max.GetRectTransform(),
                                         .nonMaxLabelX = 88,
                                         .maxLabelX = 88});
}

void AddJoystick(GameObject& uiRoot)
{
    GameObject& joystick = AddRect(uiRoot, "Joystick").Host();
    engine::Image& ring = AddImage(joystick, "Ring", Place::At(Anchor::BottomLeft, {}, {320, 320}), "Sprites/Ui/Disc",
                                   Palette::Night.WithAlpha(0.22f));
    AddImage(ring.Host(), "Rim", {}, "Sprites/Ui/Ring", Color::White.WithAlpha(0.45f));
    // A child of the ring, so it moves along with the ring and its own position counts from the
    // ring's centre.
    engine::Image& knob = AddImage(ring.Host(), "Knob", Place::Centered({140, 140}), "Sprites/Ui/Disc", Palette::Ink);
    AddImage(knob.Host(), "Inside", Place::Fill(Insets::All(8)), "Sprites/Ui/Disc");
    joystick.AddComponent<game::CrusherJoystick>({uiRoot, ring.GetRectTransform(), knob.GetRectTransform()});
}

void AddMainMenu(GameObject& parent, game::InputHandler& touchArea, game::CrusherUpgradesPopup& upgrades)
{
    const auto panel = AddPanel(parent, "MainMenuPanel", UIPanelType::MAIN_MENU_PANEL);
    GameObject& hint = AddRect(panel.safeArea, "SteeringHint", Place::At(Anchor::Bottom, {0, 190}, {})).Host();
    AddMotion(AddLabel(hint, "Label", Place::Centered({700, 80}, {0, 180}), "DRAG TO MOVE", 66).Host(),
              UiMotion::Pulse);
    // Its top edge is at 70 + 150 = 220, level with the top of the label at 180 + 40.
    AddBand(hint, Place::Centered({700, 300}, {0, 70}));
    AddImage(hint, "Stick", Place::Centered({240, 240}), "Sprites/Ui/Disc", Palette::Night.WithAlpha(0.35f));
    AddImage(hint, "Rim", Place::Centered({240, 240}), "Sprites/Ui/Ring", Color::White.WithAlpha(0.6f));
    // An empty rectangle that carries the knob and the hand, so that the tutorial component moves
    // both by moving one transform.
    engine::RectTransform& finger = AddRect(hint, "Finger", Place::Centered({}));
    AddImage(finger.Host(), "Knob", Place::Centered({100, 100}), "Sprites/Ui/Disc");
    AddIcon(finger.Host(), "Hand", Place::Centered({136, 136}, {13, -52}));
    // The knob's radius of 50 and a distance of 70 add up to 120, the radius of the stick. At its
    // farthest the knob just touches the rim from inside.
    hint.AddComponent<game::UITutorialFinger>({.finger = finger, .distance = 70});

    panel.host.AddComponent<game::CrusherUIMainMenuPanel>({panel.wiring, upgrades, touchArea});
}

void AddGameplayPanel(GameObject& parent, game::InputHandler& touchArea)
{
    const auto panel = AddPanel(parent, "GameplayPanel", UIPanelType::GAMEPLAY_PANEL);
    GameObject& mission = AddRect(panel.safeArea, "Mission", Place::At(Anchor::Top, {4, -222}, {620, 124})).Host();
    AddRoundedBox(mission, "Rim", {}, Palette::Ink, 40);
    AddRoundedBox(mission, "Plate", Place::Fill(Insets::All(7)), Palette::Cream, 34);
    AddBand(mission);

    // Also sets the width of the texts above the bar, so that they line up with its ends. Centred
    // 44 to the right, the bar starts at -190, which is 12 clear of the icon's right edge at -202.
    constexpr Vector2 BAR_SIZE{468, 22};
    GameObject& bar = AddRect(mission, "ProgressBar", Place::Centered(BAR_SIZE, {44, -26})).Host();
    engine::RawImage& fill = AddBarFill(bar, "Textures/Arena/ProgressFill");
    bar.AddComponent<game::ProgressBar>({fill.GetRectTransform(), fill, BAR_SIZE});

    const Place iconPlace = Place::At(Anchor::Left, {62, 0}, {92, 92});
    engine::Image& icon = AddIcon(mission, "", iconPlace);
    // Lies exactly over the mission icon. The two are the pair of states given to SwapStateButton,
    // so a swap looks like one icon changing in place.
    GameObject& done = AddIcon(mission, "Check", iconPlace).Host();
    AddMotion(done, UiMotion::Pop);
    // Objective and count share one rectangle, aligned to opposite ends. An objective has to be
    // short enough to leave room for the count.
    const auto addText = [&](std::string name, Vector2 alignment) -> engine::Text& {
        engine::TextStyle style = BodyStyle(42);
        style.alignment = alignment;
        return engine::AddText(mission, std::move(name), Place::Centered({BAR_SIZE.x, 56}, {44, 22}), "", style);
    };
    auto& label = mission.AddComponent<game::MissionLabel>({
        .missionIcon = icon,
        .missionDescription = addText("Objective", Anchor::Left),
        .missionProgress = addText("Count", Anchor::Right),
        .states = mission.AddComponent<game::SwapStateButton>({icon.Host(), done}),
    });

    panel.host.AddComponent<game::CrusherUIGamePlayPanel>(
        {panel.wiring, label, {IconSprite("Stickman"), "Eat everyone"}, touchArea});
}

/// Under the mission box, clear of the capacity bar, the back button and the steering hint that shows whenever the
/// player lets go. Its words hold wherever the creature is when the last stickman goes, at the base too.
void AddClearedMessage(GameObject& parent)
{
    engine::Image& back =
        AddRoundedBox(parent, "ClearedMessage", Place::At(Anchor::Top, {0, -470}, {620, 200}), Palette::Ink, 60);
    const std::string text = "<color=#FFDB3D>ARENA CLEARED!</color>\nOn to the next arena!";
    // No outline, which would show through the letters as they fade.
    engine::Text& label = engine::AddText(back.Host(), "Text", {}, text, {.size = 52, .weight = 0.025f});
    // Follows the text's fade, so that it keeps the world's labels away only while it can be read.
    label.Host().AddComponent<engine::OverlayBand>();
    back.Host().AddComponent<game::CanvasTextMessage>({.back = back, .text = label, .time = 3});
}

/// A speech bubble with a pointer on one of its edges, turned by `degrees` from pointing up.
engine::RectTransform& AddTutorialBubble(GameObject& parent, const Place& place, std::string text, Vector2 pointer,
                                         float degrees)
{
    engine::Image& bubble = AddTile(parent, "TutorialLabel", place, Palette::Cream);
    // `pointer` counts from the bubble's centre. For a bubble 170 high and a pointer at y 125, the
    // icon's near edge is at 125 - 55 = 70, so it overlaps the bubble's edge at 85 by 15 and
    // leaves no gap.
    AddIcon(bubble.Host(), "Pointer", Place::Centered({110, 110}, pointer)).Host().SetLocalEulerAngles({0, 0, degrees});
    AddBand(bubble.Host());
    engine::AddText(bubble.Host(), "Text", Place::Fill({24, 10, 24, 20}), std::move(text), BodyStyle(50));
    return bubble.GetRectTransform();
}

game::CrusherUIUpgradeView& AddUpgradeView(GameObject& row, CrusherUpgrades type, std::string title,
                                           std::string_view icon)
{
    const UpgradeCard card =
        AddUpgradeCard(row, engine::NameOf(type) + "Upgrade", Anchor::Center, {}, std::move(title), icon, "Gem");
    // Starts hidden, so that a card shows no notification before something asks for one.
    card.wiring.notification->SetActive(false);
    return card.host.AddComponent<game::CrusherUIUpgradeView>({.upgradeType = type, .card = card.wiring});
}

/// Low on the screen and with no dim, so that the player can drive off again.
game::CrusherUpgradesPopup& AddUpgradesPopup(GameObject& parent)
{
    const auto popup = AddPopup(parent, "UpgradesPopup", UIPopupType::CRUSHER_UPGRADES);
    // AddRibbon returns a part inside the ribbon, so the parent is taken to get the ribbon as a
    // whole. Both the pop motion and the tutorial's list of labels need it.
    GameObject& title =
        *AddRibbon(popup.safeArea, Anchor::Bottom, {0, 520}, 660, "UPGRADES", Tone::Blue).Host().Parent();
    AddMotion(title, UiMotion::Pop);
    GameObject& row = AddRect(popup.safeArea, "Cards", Place::Row(0, 204, UPGRADE_CARD_SIZE.y)).Host();
    row.AddComponent<engine::RowLayout>({.spacing = 12});
    AddMotion(row, UiMotion::Pop);
    auto& speed = AddUpgradeView(row, CrusherUpgrades::Speed, "SPEED", "Speed");
    auto& capacity = AddUpgradeView(row, CrusherUpgrades::Capacity, "SWARM", "Capacity");
    auto& recovery = AddUpgradeView(row, CrusherUpgrades::RecoveryRate, "RESPAWN", "Clock");

    // The shade takes no presses: a player who can neither pay nor watch an ad must be able to leave.
    GameObject& tutorial = AddRect(popup.root, "UpgradesTutorial").Host();
    engine::Image& shade = AddImage(tutorial, "Shade", {}, "", Palette::Night);
    const Place above = Place::At(Anchor::Bottom, {0, 610}, {620, 170});
    // Just the capacity card gets a canvas, which lets it be layered apart from its neighbours
    // while the tutorial points at it. The bubble's pointer is turned by 180 degrees, down towards
    // the cards.
    tutorial.AddComponent<game::UpgradesTutorialLabel>({
        .overlay = {.fadeBackground = shade,
                    .tutorialLabel = AddTutorialBubble(AddSafeArea(tutorial), above,
                                                       "Get a helper and carry more bones!", {0, -125}, 180),
                    .buttonCanvas = capacity.Host().AddComponent<engine::Canvas>()},
        .crusherUpgradeButton = capacity,
        .upgradeLabels = {title},
    });
    return popup.host.AddComponent<game::CrusherUpgradesPopup>({popup.wiring, {speed, capacity, recovery}});
}

void AddNextLevelPopup(GameObject& parent)
{
    const auto popup = AddPopup(parent, "NextLevelPopup", UIPopupType::NEXT_LEVEL);
    const KitButton next = AddChunkyButton(popup.safeArea, "NextArena", Place::At(Anchor::Bottom, {0, 260}, {720, 190}),
                                           Tone::Green, "NEXT ARENA", "Flag");
    AddMotion(next.Host(), UiMotion::Pulse);
    AddBand(next.Host());
    // The view is added before the subscription, which needs its address.
    auto& view = popup.host.AddComponent<game::CrusherUICompleteLevelPopup>({popup.wiring});
    next.button.OnClick.Subscribe(&view, &game::CrusherUICompleteLevelPopup::OnButton);
}

/// The way back to the running mode. Its tutorial goes on `tutorialLayer`, over everything but the button.
void AddBackButton(GameObject& safeArea, GameObject& tutorialLayer)
{
    // An empty rectangle at the button's place. Both versions of the button are centred on it, so
    // swapping them does not shift anything, and its canvas holds whichever one is shown.
    GameObject& entry = AddRect(safeArea, "BackButton", Place::At(Anchor::TopRight, BACK_BUTTON, {})).Host();
    const KitButton back = AddMenuButton(entry, "Run", Anchor::Center, {}, Tone::Green, "RUN", "Track");
    back.Host().AddComponent<game::UISwitchSceneButton>({back.button, game::GameType::Marovane});
    const KitButton muted = AddMenuButton(entry, "RunLocked", Anchor::Center, {}, Tone::Muted, "RUN", "Track");
    // The muted version can be seen but not pressed.
    muted.button.SetInteractable(false);

    engine::Image& shade = AddDim(tutorialLayer);
    // This comes to {-304, -556}. The pointer sits 190 to the right of the bubble's centre, at x
    // -114, straight under the button, and 125 above it, at y -431, which is 175 below the
    // button's centre.
    const Place below = Place::At(Anchor::TopRight, BACK_BUTTON + Vector2(-190, -300), {560, 170});
    tutorialLayer.AddComponent<game::BackToCoreTutorial>({
        .overlay = {.fadeBackground = shade,
                    .tutorialLabel = AddTutorialBubble(AddSafeArea(tutorialLayer), below,
                                                       "Run a level while the stickmen grow back!", {190, 125}, 0),
                    .buttonCanvas = entry.AddComponent<engine::Canvas>()},
        .backToCoreButton = back.button,
        .stateSwapper = entry.AddComponent<game::SwapStateButton>({back.Host(), muted.Host()}),
    });
}

void AddLoadPanel(GameObject& uiRoot)
{
    const auto panel = AddPanel(uiRoot, "LoadLevelPanel", UIPanelType::LOAD_META_LEVEL);
    GameObject& part = AddRect(panel.root, "SplashPanel").Host();
    // Switches off just the splash, not the panel's host, whose component is given the splash to
    // work with.
    part.SetActive(false);
    auto& splash = part.AddComponent<game::SplashPanel>(
        {AddLoadingPicture(part, "NEXT ARENA..."), part.AddComponent<game::Timer>()});
    panel.host.AddComponent<game::UILoadLevelPanel>({panel.wiring, splash});
}

} // namespace

GameObject& AddArenaInterface(GameObject& scene)
{
    GameObject& uiRoot = AddUiRoot(scene);
    uiRoot.AddComponent<game::CrusherUIStateListner>();
    // Comes before the buttons and panels, so that it lies behind them and they get their presses
    // first.
    auto& touchArea = AddRect(uiRoot, "TouchArea").Host().AddComponent<game::InputHandler>();
    AddJoystick(uiRoot);

    // Holds what stays on screen during play. The panels and popups added to the root after it lie
    // over it.
    GameObject& hud = AddSafeArea(uiRoot);
    AddSettingsButton(hud);
    AddCapacityBar(hud);
    AddClearedMessage(hud);
    AddGameplayPanel(uiRoot, touchArea);
    AddNextLevelPopup(uiRoot);
    // The popup is built as an argument, before AddMainMenu runs, so it is the earlier sibling and
    // lies under the main menu panel.
    AddMainMenu(uiRoot, touchArea, AddUpgradesPopup(uiRoot));
    AddCompletePanel(uiRoot, AddCreatureStage(uiRoot), game::GameType::Tessivol);
    AddFailedPanel(uiRoot);

    AddAdPanels(uiRoot);
    AddCounters(uiRoot);
    AddDoubleCurrencyPopup(uiRoot);
    AddSettingsPopup(uiRoot);
    // The button belongs to the HUD, but its tutorial layer is made here, after the popups and
    // counters, so that the shade covers those as well. Moving this call up would leave them above
    // the shade.
    AddBackButton(hud, AddRect(uiRoot, "BackToCoreTutorial").Host());
    // Late in the order, so that the splash hides the interface while the next arena loads.
    AddLoadPanel(uiRoot);
    AddCurrencyFlights(uiRoot);
    return uiRoot;
}

} // namespace content
