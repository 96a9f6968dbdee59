/*
 * Builds the shop and registers the templates it draws on: creature previews, hat models and an
 * unlock effect. The screen is a strip of three pages seen through a masked window, and each page
 * has its own, smaller strip of grids inside a card. The number of items in the shop's config
 * decides how many columns a page has and whether it gets arrows and dots for a second grid.
 * AddPages and AddPurchaseButtons fill one wiring, and the panel component built from it then
 * receives the button taps.
 */
#include "content/creatures/CreatureRig.h"
#include "content/ui/Interface.h"
#include "content/ui/RewardScreens.h"
#include "content/ui/Showcase.h"
#include "engine/animation/Animator.h"
#include "engine/render/Model.h"
#include "game/common/ButtonScaler.h"
#include "game/common/Constants.h"
#include "game/common/UIDragAndDrop.h"
#include "game/ui/shop/CreaturePreview.h"
#include "game/ui/shop/UIShopItemView.h"
#include "game/ui/shop/UIShopPanel.h"
#include "game/ui/shop/UISwipeGalleryPage.h"
#include "game/ui/widgets/SwapStateButton.h"
#include "game/ui/widgets/UIGalleryPoints.h"
#include "game/ui/widgets/UIRewardeButtonView.h"
#include "game/ui/widgets/UISwipeGallery.h"

namespace content {

using engine::AddRect;
using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;
using engine::Template;
using engine::Vector2;
using game::UIShopPanel;
using game::UISwipeGalleryPage;

namespace {

// Both the window's width and the distance between pages, so exactly one page fits the window at
// rest.
constexpr float PAGE_WIDTH = 1080;
constexpr float TITLE_Y = 590;
// Used by the grid's layout and by the sockets alike; if they differed, the cells would drift off
// their hollows.
constexpr float CELL_GAP = 18;
constexpr Vector2 CELLS_SIZE{846, 846};
/// Leaves room for the highlight around the outer cells.
constexpr Vector2 GRID_SIZE = CELLS_SIZE + Vector2(56);
constexpr Vector2 BUY_BUTTON_SIZE{456, 186};

// The figure has to be built first, because its renderers are collected right after, hidden ones
// included, and it must by then carry a MaterialsController.
void BuildPreviewModel(GameObject& root, game::CreatureType type)
{
    GameObject& figure = root.CreateChild("Figure");
    BuildCreatureFigure(figure, type);
    auto& progress = root.AddComponent<game::CreatureUnlockProgressBase>(
        {figure.GetComponentsInChildren<engine::Renderer>(engine::Search::IncludeInactive),
         figure.RequireComponent<game::MaterialsController>()});
    const auto moves = engine::Assets::Load<engine::AnimatorController>("Animations/Ui/CreaturePreview");
    root.AddComponent<game::CreaturePreviewController>({root.AddComponent<engine::Animator>(moves), progress});
}

// Returns a template that differs only in the colour behind an owned item. The layers stack in
// order of creation: tile, owned look, icon, veil, selection frame. They share one face, so the
// press scaling moves them together.
Template Cell(Color color)
{
    return {"Cell", [color](GameObject& root) {
                root.AddComponent<engine::RectTransform>(Place::Centered({}));
                GameObject& face = AddRect(root, "Face").Host();
                AddTile(face, "Tile", {}, Color::Hex(0xC9BAFF));
                GameObject& owned = AddTile(face, "Owned", {}, color).Host();
                engine::AddImage(owned, "Glow", Place::Fill({10, 4, 10, 16}), "Sprites/Ui/Glow");
                engine::Image& icon = AddIcon(face, "", Place::Fill({24, 20, 24, 32}));

                // The veil over a locked item is what flashes during an unlock.
                engine::Image& veil = AddTile(face, "Locked", {});
                AddIcon(veil.Host(), "Lock", Place::At(Anchor::BottomRight, {-58, 68}, {92, 92}));

                // Reaches 10 beyond the cell on each side. The grid's window is 902 wide for 846
                // of cells, which leaves 28 at each edge, so the mask does not cut the frame.
                const Place around = Place::Fill(engine::Insets::All(-10));
                GameObject& selected =
                    engine::AddImage(face, "Selected", around, "Sprites/Ui/Highlight", Palette::Green).Host();
                AddMotion(AddIcon(selected, "Check", Place::At(Anchor::TopRight, {-40, -40}, {96, 96})).Host(),
                          UiMotion::Pop);

                root.AddComponent<game::ButtonScaler>({.targetTransform = face});
                // The veil is passed twice: its object as the locked look to show or hide, and its
                // image as the one to tint with the two colours.
                auto& cell = root.AddComponent<game::UIShopItemView>({.activeView = owned,
                                                                      .selectionView = selected,
                                                                      .lockedview = veil.Host(),
                                                                      .icon = icon,
                                                                      .lockIcon = veil,
                                                                      .normal = Color::Hex(0x4B33B8, 0.2f),
                                                                      .highLight = Palette::Gold.WithAlpha(0.85f)});
                root.AddComponent<engine::Button>().OnClick.Subscribe(&cell, &game::UIShopItemView::G_Pick);
            }};
}

void BuildGrid(GameObject& root)
{
    root.AddComponent<engine::RectTransform>(Place::At(Anchor::Left, {}, CELLS_SIZE));
    root.AddComponent<engine::GridLayout>({.spacing = Vector2(CELL_GAP)});
}

void BuildDot(GameObject& root)
{
    root.AddComponent<engine::RectTransform>(Place::Centered({30, 30}));
    root.AddComponent<game::UIGalleryPoint>({engine::AddRoundedBox(root, "Disc", {}, Color::White, 15)});
}

// The row is handed to the component together with the dot template, and its layout spaces the
// dots.
game::UIGalleryPoints& AddDots(GameObject& parent, const Place& place, Color active, Color inactive)
{
    GameObject& row = AddRect(parent, "Dots", place).Host();
    row.AddComponent<engine::RowLayout>({.spacing = 22});
    return row.AddComponent<game::UIGalleryPoints>({Template("Dot", BuildDot), row, active, inactive});
}

/// Arrows and dots under the cells, for a family that needs its second grid.
void AddGridArrows(GameObject& card, UISwipeGalleryPage& page)
{
    // The arrows stand at 170 to either side of the dots. Half of 150 off that leaves their inner
    // edges at 95, clear of the 120 wide dot row, which ends at 60.
    const auto add = [&](std::string name, float x, std::string_view icon) -> engine::Button& {
        const Place place = Place::At(Anchor::Bottom, {x, 84}, {150, 92});
        return AddChunkyButton(card, std::move(name), place, Tone::Blue, {}, icon).button;
    };
    add("PrevGrid", -170, "Left").OnClick.Subscribe(&page, &UISwipeGalleryPage::G_Backward);
    add("NextGrid", 170, "Right").OnClick.Subscribe(&page, &UISwipeGalleryPage::G_Forward);
}

/// The hollows that the cells lie in, which show where a grid is not full.
void AddSockets(GameObject& parent, int columns, Vector2 cellSize)
{
    // Centre of the first socket, measured from the parent's centre. With three columns a cell is
    // 270, so it is (270 - 846) / 2 = -288 on both axes.
    const Vector2 first = (cellSize - CELLS_SIZE) / 2.0f;
    for (int i = 0; i < columns * columns; ++i) {
        // Column is the remainder and row the whole quotient. With three columns, i = 5 gives
        // column 2 and row 1, so -288 + 2 * 288 = 288 across and 0 up.
        const Vector2 position = first + Vector2(i % columns, i / columns) * (cellSize + CELL_GAP);
        // Smaller than the cell by 4 on each side, so an item's cell hides its socket completely.
        engine::AddRoundedBox(parent, "Socket", Place::Centered(cellSize - 8.0f, position), Palette::Sand, 38);
    }
}

UISwipeGalleryPage& AddPage(GameObject& pages, game::PageType type, std::string title, Tone tone, std::size_t itemCount)
{
    // Must be read before the page is added, as it counts the pages already there: 0, 1080, then
    // 2160.
    const float x = PAGE_WIDTH * static_cast<float>(pages.ChildCount());
    GameObject& root = AddRect(pages, engine::NameOf(type) + "Page", Place::Centered({PAGE_WIDTH, 0}, {x, 0})).Host();
    AddRibbon(root, Anchor::Center, {0, TITLE_Y}, 720, std::move(title), tone);

    // More items than one grid holds need a second one. The card is then 70 taller, to make room
    // for the arrows and dots.
    const bool hasTwoGrids = itemCount > UISwipeGalleryPage::GRID_MAX;
    GameObject& card = AddCard(root, "Card", Place::Centered({960, hasTwoGrids ? 1040 : 970}, {0, -68})).Host();
    const Place gridPlace = Place::At(Anchor::Top, {0, -476}, GRID_SIZE);
    // Up to four items get a 2 by 2 grid with large cells, and five or more get three columns.
    const int columns = itemCount > 4 ? 3 : 2;
    // Adding one gap before dividing and taking it off after accounts for the gaps between cells:
    // (846 + 18) / 3 - 18 = 270, and 414 for two columns.
    const Vector2 cellSize = (CELLS_SIZE + CELL_GAP) / static_cast<float>(columns) - CELL_GAP;
    // Outside the masked window and drawn behind it, so the sockets stay put while the grids slide
    // over them.
    AddSockets(AddRect(card, "Sockets", gridPlace).Host(), columns, cellSize);
    GameObject& window = AddRect(card, "Window", gridPlace).Host();
    window.AddComponent<engine::RectMask>();
    // Starts one window width, 902, to the left. The placeholders give it GRID_COUNT children from
    // the outset.
    GameObject& grids = AddRect(window, "Grids", Place::Centered(GRID_SIZE, {-GRID_SIZE.x, 0})).Host();
    for (int i = 0; i < UISwipeGalleryPage::GRID_COUNT; ++i)
        AddRect(grids, "Placeholder");

    // The dots stay unset for a page with a single grid.
    game::UISwipeGallery::Wiring gallery{.content = grids};
    if (hasTwoGrids)
        gallery.pointDisplay =
            AddDots(card, Place::At(Anchor::Bottom, {0, 88}, {120, 30}), Palette::Purple, Color::Hex(0xE3C99A));
    auto& page =
        root.AddComponent<UISwipeGalleryPage>({.pageTypeID = type,
                                               .root = card,
                                               .smallGallery = card.AddComponent<game::UISwipeGallery>(gallery),
                                               .gridsContainer = grids,
                                               .cellSize = cellSize});
    // Comes after the page component, since the arrows subscribe to it.
    if (hasTwoGrids)
        AddGridArrows(card, page);
    return page;
}

void AddPages(GameObject& root, GameObject& safeArea, UIShopPanel::Wiring& shop)
{
    // Only the item counts are used here, to choose the layout of each page.
    const auto config = engine::Assets::Load<game::ShopConfig>(game::Constants::Paths::Configs::SHOP_CONFIG);
    GameObject& window =
        AddRect(safeArea, "Window", {{0.5f, 0}, {0.5f, 1}, Anchor::Center, {}, {PAGE_WIDTH, 0}}).Host();
    window.AddComponent<engine::RectMask>();
    GameObject& pages = AddRect(window, "Pages", Place::Centered({})).Host();
    // A braced list is evaluated from left to right, which fixes the order of the pages on the
    // strip as well as in the wiring.
    shop.pages = {AddPage(pages, game::PageType::Skin, "SKINS", Tone::Blue, config->Skins.size()),
                  AddPage(pages, game::PageType::Creatures, "CREATURES", Tone::Red, config->Creatures.size()),
                  AddPage(pages, game::PageType::Hat, "HATS", Tone::Gold, config->Hats.size())};

    // A swipe must cover 14% of the screen's width, about 151 on a screen 1080 wide. It is worked
    // out once, when the shop is built.
    const float swipeLength = 0.14f * engine::Screen::Size().x;
    shop.swipeGallery = root.AddComponent<game::UISwipeGallery>({
        .content = pages,
        .pointDisplay =
            AddDots(safeArea, Place::Centered({200, 30}, {0, 484}), Color::White, Palette::Night.WithAlpha(0.45f)),
        .dragComponent = root.AddComponent<game::UIDragAndDrop>({.horizontalThreshhold = swipeLength}),
    });
}

/// One look of the unlock button; returns its object.
GameObject& AddUnlockLook(const KitButton& button, Tone tone, UIShopPanel::Wiring& shop)
{
    GameObject& look =
        engine::AddImage(button.face.Host(), engine::NameOf(tone), {}, ButtonSprite(tone)->Path()).Host();
    AddIcon(look, "Dice", Place::At(Anchor::Left, {92, 10}, {124, 124}));
    AddLabel(look, "Caption", Place::Centered({270, 60}, {66, 46}), "UNLOCK", 54);
    shop.unlockPrice.emplace_back(
        AddIconLabel(look, "Price", Place::Centered({240, 80}, {66, -24}), "Coin", "0").label);
    return look;
}

void AddPurchaseButtons(GameObject& safeArea, UIShopPanel::Wiring& shop)
{
    // The free-coins button is here and the unlock button at the mirrored x. With a width of 456,
    // the inner edges are at 26 and -26, a gap of 52.
    constexpr Vector2 POSITION{254, -704};
    const KitButton unlock =
        AddChunkyButton(safeArea, "Unlock", Place::Centered(BUY_BUTTON_SIZE, POSITION * Vector2(-1, 1)), Tone::Green);
    shop.unlockItemButton = unlock.button;
    // Green is built before Muted, so the price labels are stored in that order too.
    shop.unlockStates = unlock.Host().AddComponent<game::SwapStateButton>(
        {AddUnlockLook(unlock, Tone::Green, shop), AddUnlockLook(unlock, Tone::Muted, shop)});

    const RewardedButton coins =
        AddRewardedButton(safeArea, "MoreCoins", Place::Centered(BUY_BUTTON_SIZE, POSITION), "FREE");
    // Moves the label up and sets its font size to 54, to make room for the coin amount below it.
    coins.label->GetRectTransform().SetPlace(Place::Centered({270, 60}, {74, 38}));
    coins.label->SetFontSize(54);
    shop.getMoreCoinsButton = coins.view;
    shop.rewardedAmount =
        AddIconLabel(coins.content, "Amount", Place::Centered({240, 80}, {74, -32}), "Coin", "").label;
}

} // namespace

void RegisterShop()
{
    // The type is captured by value, because the builder is called after the loop variable is
    // gone.
    for (const game::CreatureType type : engine::EnumValues<game::CreatureType>())
        Template::Register(fmt::format("Prefabs/Ui/{}Preview", engine::NameOf(type)),
                           [type](GameObject& root) { BuildPreviewModel(root, type); });
    // The outer function loads the model for a path, and the builder it returns keeps that model,
    // so building again does not load it anew.
    Template::RegisterFolder("Models/Hats/", [](const std::string& path) -> Template::Builder {
        return [model = engine::Assets::Load<engine::Model>(path)](GameObject& root) { model->BuildInto(root); };
    });
    Template::Register("Prefabs/Ui/OpenShopFX", [](GameObject& root) {
        MakeUiEffect(root, "Burst");
        // Over the neighbouring cells, and out of the grid's mask.
        root.AddComponent<engine::Canvas>().SetSortingOrder(UiOrder::FLYING_CURRENCY);
    });
}

void AddShop(GameObject& uiRoot)
{
    GameObject& host = AddRect(uiRoot, "ShopPanel").Host();
    GameObject& root = engine::AddImage(host, "Root", {}, "Sprites/Ui/Backdrop").Host();
    GameObject& safeArea = AddSafeArea(root);

    UIShopPanel::Wiring wiring{.root = root,
                               .gridPrefab = Template("Grid", BuildGrid),
                               .itemSkinPrefab = Cell(Color::Hex(0x8FD6FF)),
                               .itemCreaturePrefab = Cell(Color::Hex(0xB6F08A)),
                               .itemHatsPrefab = Cell(Color::Hex(0xFFC9E6))};
    // Both calls add to the wiring, so they must run before the panel component is made from it.
    AddPages(root, safeArea, wiring);
    AddPurchaseButtons(safeArea, wiring);
    // Stands beside the page's ribbon: the inner edge is at 452 - 62 = 390, past the ribbon's half
    // width of 360. Being outside the window, the arrows do not slide with the pages.
    const KitButton previous =
        AddChunkyButton(safeArea, "PrevPage", Place::Centered({124, 140}, {-452, TITLE_Y + 6}), Tone::Blue, {}, "Left");
    const KitButton next =
        AddChunkyButton(safeArea, "NextPage", Place::Centered({124, 140}, {452, TITLE_Y + 6}), Tone::Blue, {}, "Right");
    const KitButton close =
        AddChunkyButton(safeArea, "Close", Place::At(Anchor::TopLeft, {94, -84}, {124, 130}), Tone::Red, {}, "Close");
    wiring.prevArrow = previous.Host();
    wiring.nextArrow = next.Host();

    // The wiring is passed without a move because its buttons are still needed for the
    // subscriptions below.
    auto& shop = host.AddComponent<UIShopPanel>(wiring);
    previous.button.OnClick.Subscribe(&shop, &UIShopPanel::G_DoCurrentPage_Bacward);
    next.button.OnClick.Subscribe(&shop, &UIShopPanel::G_DoCurrentPageForward);
    close.button.OnClick.Subscribe(&shop, &UIShopPanel::Hide);
    wiring.unlockItemButton->OnClick.Subscribe(&shop, &UIShopPanel::PurchaseRandomItem);
    wiring.getMoreCoinsButton->RewardedButton().OnClick.Subscribe(&shop, &UIShopPanel::G_GetMoreCoins);
}

} // namespace content
