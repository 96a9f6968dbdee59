/*
 * Builds the main menu and fills one wiring structure on the way. AddMainMenuPanel passes that
 * structure by reference through the helpers, which add their objects and store what the menu's
 * component needs. The component is attached last, when the wiring is complete. Most parts go in
 * the panel's safe area, but the arena entry gets a layer over it and the touch area lies outside
 * the panel altogether.
 */
#include "content/ui/Interface.h"
#include "content/ui/RunPanels.h"
#include "content/ui/Widgets.h"
#include "game/arena/ui/UISwitchSceneButton.h"
#include "game/common/Enums.h"
#include "game/services/InputHandler.h"
#include "game/ui/panels/UIMainMenuPanel.h"
#include "game/ui/shop/UIShopButton.h"
#include "game/ui/widgets/EnterMetaTutorialLabel.h"
#include "game/ui/widgets/MenuUpgradeViews.h"
#include "game/ui/widgets/NotificationMarkController.h"
#include "game/ui/widgets/SwapStateButton.h"
#include "game/ui/widgets/UILevelPrrogressBarView.h"
#include "game/ui/widgets/UITutorialFinger.h"

namespace content {

using engine::AddRect;
using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;
using engine::Vector2;
using Menu = game::UIMainMenuPanel::Wiring;

namespace {

constexpr int LEVELS_PER_STYLE = 5;
/// Of the shop's and the arena's buttons, from the top corners of the safe area.
constexpr Vector2 SIDE_BUTTON{124, -590};

game::UIProgressBarItem& AddLevelMark(GameObject& row, float x)
{
    // The three dots fill the same rectangle and are handed to the item as its states. In a mark
    // 62 wide, the inset of 7 leaves a coloured disc of 48 inside an ink ring.
    GameObject& mark = AddRect(row, "LevelMark", Place::Centered({62, 62}, {x, 0})).Host();
    const auto addDot = [&](std::string name, Color color) -> GameObject& {
        GameObject& dot = engine::AddImage(mark, std::move(name), {}, "Sprites/Ui/Disc", Palette::Ink).Host();
        engine::AddImage(dot, "Inside", Place::Fill(engine::Insets::All(7)), "Sprites/Ui/Disc", color);
        return dot;
    };
    GameObject& complete = addDot("Complete", Color::White);
    AddIcon(complete, "Check", Place::Centered({66, 66}, {4, 4}));
    return mark.AddComponent<game::UIProgressBarItem>(
        {complete, addDot("NotStarted", Color::Hex(0xB9B4E8)), addDot("Current", Palette::Gold)});
}

void AddStyleProgress(GameObject& safeArea, Menu& menu)
{
    constexpr float PITCH = 92;
    constexpr float ICON_X = 312;
    GameObject& row = AddRect(safeArea, "StyleProgress", Place::At(Anchor::Top, {0, -352}, {})).Host();
    // Added first, so that the marks and style icons cover it. It runs from the middle of one icon
    // to the middle of the other, which hides both ends.
    engine::AddRoundedBox(row, "Line", Place::Centered({2 * ICON_X, 20}), Palette::Ink, 10);
    game::UILevelPrrogressBarView::Wiring bar;
    // Centres the marks on the row: with five of them, x is -184, -92, 0, 92 and 184. The outer
    // marks end at 215 and the icons begin at 312 - 68 = 244, so a larger count or pitch needs a
    // larger ICON_X.
    for (int i = 0; i < LEVELS_PER_STYLE; ++i)
        bar.levelIndicators.emplace_back(
            AddLevelMark(row, PITCH * (static_cast<float>(i) - (LEVELS_PER_STYLE - 1) / 2.0f)));
    menu.levelStyleProgress = row.AddComponent<game::UILevelPrrogressBarView>(std::move(bar));
    menu.currentStyleIcon = AddIcon(row, "", Place::Centered({136, 136}, {-ICON_X, 0}));
    menu.nextStyleIcon = AddIcon(row, "", Place::Centered({136, 136}, {ICON_X, 0}));
    AddBand(row, Place::Centered({2 * ICON_X + 136, 136}));
}

void AddSteeringHint(GameObject& safeArea, Menu& menu)
{
    // The two points are empty rectangles that only mark positions. The hint itself starts at the
    // place of the second, which therefore has to be made before it.
    menu.firstLevelTutorialPoint = AddRect(safeArea, "FirstLevelHintPoint", Place::Centered({}, {0, 150}));
    menu.originalTutorialPoint = AddRect(safeArea, "HintPoint", Place::Centered({}, {0, 10}));
    menu.tutorialAnchor = AddRect(safeArea, "SteeringHint", menu.originalTutorialPoint->GetPlace());

    GameObject& hint = menu.tutorialAnchor->Host();
    AddMotion(AddLabel(hint, "Label", Place::Centered({700, 80}, {0, 76}), "DRAG TO PLAY", 62).Host(), UiMotion::Pulse);
    // Reaches from -80 to 120, which takes in the label (36 to 116) and the track.
    AddBand(hint, Place::Centered({700, 200}, {0, 20}));
    GameObject& track = AddPill(hint, "Track", Place::Centered({380, 28})).Host();
    AddIcon(track, "Left", Place::At(Anchor::Left, {-34, 0}, {72, 72}));
    AddIcon(track, "Right", Place::At(Anchor::Right, {34, 0}, {72, 72}));
    engine::RectTransform& finger = AddRect(track, "Finger", Place::Centered({}));
    // The hand is a child with a fixed offset, so it follows when the finger's rectangle is moved.
    AddIcon(finger.Host(), "Hand", Place::Centered({136, 136}, {13, -42}));
    hint.AddComponent<game::UITutorialFinger>({.finger = finger});
}

void AddUpgrades(GameObject& safeArea, Menu& menu)
{
    GameObject& bottom = AddRect(safeArea, "BottomPanel", Place::Row(0, 204, UPGRADE_CARD_SIZE.y)).Host();
    // The layout spaces the cards, so both are made without an offset of their own.
    bottom.AddComponent<engine::RowLayout>({.spacing = 180});
    const UpgradeCard length = AddUpgradeCard(bottom, "LengthUpgrade", Anchor::Center, {}, "LENGTH", "Length");
    const UpgradeCard income = AddUpgradeCard(bottom, "IncomeUpgrade", Anchor::Center, {}, "INCOME", "Income");
    menu.bottomPanel = bottom;
    menu.lengthUpgradeView = length.host.AddComponent<game::UILengthUpgradeView>(length.wiring);
    menu.inComeUpgradeView = income.host.AddComponent<game::UIInComeUpgradeView>(income.wiring);
}

game::UIShopButton& AddShopButton(GameObject& safeArea)
{
    // The x of SIDE_BUTTON is mirrored for the right corner, which gives -124, -590 and puts the
    // button level with the arena's.
    const KitButton shop =
        AddMenuButton(safeArea, "Shop", Anchor::TopRight, SIDE_BUTTON * Vector2(-1, 1), Tone::Blue, "SHOP", "Shop");
    auto& view = shop.Host().AddComponent<game::UIShopButton>({AddNotificationMark(shop.face.Host())});
    // The button keeps a pointer to the view. Both components are on the same object, so they go
    // together.
    shop.button.OnClick.Subscribe(&view, &game::UIShopButton::G_OpenShop);
    return view;
}

/// On a layer of its own, so that the hint's shade covers the rest of the menu but not the button.
void AddArenaEntry(GameObject& root, Menu& menu)
{
    // The layer is added to the root after the panel's safe area, so it is drawn over the rest of
    // the menu. Inside it the shade comes first and the button after. It needs a safe area of its
    // own to line the button up with the shop's.
    GameObject& layer = AddRect(root, "ArenaEntry").Host();
    engine::Image& shade = engine::AddImage(layer, "Shade", {}, "", Palette::Night);
    GameObject& safeArea = AddSafeArea(layer);

    // An empty rectangle with no size that holds the open and the locked button at the same spot.
    // SwapStateButton gets both.
    GameObject& entry = AddRect(safeArea, "ArenaButton", Place::At(Anchor::TopLeft, SIDE_BUTTON, {})).Host();
    const KitButton open = AddMenuButton(entry, "Arena", Anchor::Center, {}, Tone::Purple, "ARENA", "Arena");
    open.Host().AddComponent<game::UISwitchSceneButton>({open.button, game::GameType::Tessivol});
    menu.notificationMark = AddNotificationMark(open.face.Host()).AddComponent<game::NotificationMarkController>();

    const KitButton locked = AddMenuButton(entry, "ArenaLocked", Anchor::Center, {}, Tone::Muted, "LVL", "Arena");
    locked.button.SetInteractable(false);
    locked.icon->SetColor(Color::Hex(0xA6A0DC, 0.7f));
    // Lies over the arena icon, which is tinted and made translucent above so that the lock stands
    // out.
    AddIcon(locked.content, "Lock", Place::Centered({96, 96}, {0, 4}));
    // The text LVL is what the label is built with; the updater is given the label itself.
    locked.Host().AddComponent<game::UISwitchSceneButtonUpdater>({locked.label});
    menu.switchModeButton = entry.AddComponent<game::SwapStateButton>({open.Host(), locked.Host()});

    // The middle is 124 + 420 = 544 from the left edge and the width 440, so the bubble begins at
    // 324. Its pointer is centred 50 further left, at 274, on the side of the button.
    engine::Image& bubble = AddTile(
        safeArea, "ArenaHint", Place::At(Anchor::TopLeft, SIDE_BUTTON + Vector2(420, 0), {440, 190}), Palette::Cream);
    AddIcon(bubble.Host(), "Pointer", Place::At(Anchor::Left, {-50, 0}, {110, 110}))
        .Host()
        .SetLocalEulerAngles({0, 0, 90});
    AddLabel(bubble.Host(), "Title", Place::Row(0.5f, 40, 70, 24), "NEW MODE!", 62, Palette::Gold);
    AddBand(bubble.Host());
    engine::AddText(bubble.Host(), "Text", Place::Row(0.5f, -34, 60, 20), "Enter the arena", BodyStyle(46));
    menu.enterMetaTutorialLabel = layer.AddComponent<game::EnterMetaTutorialLabel>(
        {.fadeBackground = shade, .tutorialLabel = bubble.GetRectTransform()});
}

} // namespace

void AddMainMenuPanel(GameObject& uiRoot)
{
    const auto panel = AddPanel(uiRoot, "MainMenuPanel", game::UIPanelType::MAIN_MENU_PANEL);
    // Starts from the wiring that AddPanel has already filled with the root, type and canvas.
    Menu menu{.panel = panel.wiring};

    // Outside the panel and behind it, since later touches must still steer once the menu is hidden.
    GameObject& touchArea = AddRect(uiRoot, "TouchArea").Host();
    touchArea.SetAsFirstSibling();
    menu.inputHandler = touchArea.AddComponent<game::InputHandler>();

    AddSettingsButton(panel.safeArea);
    menu.levelText = AddLabel(panel.safeArea, "Level", Place::At(Anchor::Top, {0, -232}, {700, 110}), "LEVEL 1", 100);
    AddBand(menu.levelText->Host());
    AddStyleProgress(panel.safeArea, menu);
    AddSteeringHint(panel.safeArea, menu);
    AddUpgrades(panel.safeArea, menu);
    menu.shopButton = AddShopButton(panel.safeArea);
    AddArenaEntry(panel.root, menu);
    // Has to stay after the helpers, since the pointers they store in the wiring are set only by
    // now.
    panel.host.AddComponent<game::UIMainMenuPanel>(menu);
}

} // namespace content
