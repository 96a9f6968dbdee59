/*
 * Checks where rectangles land as anchors, resizes, layouts and scrolling act on them. The tests
 * build a small tree under the root, step the loop so that layouts take effect, and read positions
 * back. The screen starts with two canvas units to a pixel, and y grows upwards.
 */
#include "CanvasTest.h"
#include "engine/canvas/CanvasTween.h"

namespace engine {
namespace {

using LayoutTest = test::CanvasTest;

TEST_F(LayoutTest, AnchoredLocalAndWorldPositionsAgreeThroughResizesAndReparenting)
{
    RectTransform& panel = AddRect(_root, "Panel", Place::Fill({.left = 80, .top = 120}));
    RectTransform& badge = AddRect(panel.Host(), "Badge", Place::At(Anchor::TopRight, {-100, -60}, {80, 40}));
    EXPECT_EQ(badge.WorldRect(), (Rect{470, 860, 40, 20}));

    // The panel's top right corner is at pixel (540, 900), so this is 100 pixels, or 200 units,
    // left of it and below it.
    badge.Host().SetPosition({440, 800, 0});
    EXPECT_VECTOR_NEAR(Vector3(badge.AnchoredPosition(), 0), Vector3(-200, -200, 0), 1e-3f);

    Screen::SetSize(1080, 2400);
    Step();
    EXPECT_EQ(panel.Size(), Vector2(1000, 2280));
    EXPECT_VECTOR_NEAR(badge.Host().Position(), Vector3(880, 2080, 0), 1e-3f);

    // The badge stays where it is while its anchor becomes the root's corner at (1080, 2400), so y
    // drops by the panel's top margin of 120.
    badge.Host().SetParent(&_root);
    EXPECT_VECTOR_NEAR(Vector3(badge.AnchoredPosition(), 0), Vector3(-200, -320, 0), 1e-3f);
    CanvasTween::AnchoredMove(badge, Axis::Y, -20, 0.1f);
    StepSeconds(0.2);
    EXPECT_VECTOR_NEAR(badge.Host().Position(), Vector3(880, 2380, 0), 1e-3f);
}

TEST_F(LayoutTest, TheScalerKeepsTheWholeReferenceAreaOnTheScreen)
{
    // The larger of 1080/width and 1920/height counts: for 720 by 960 that is 2, not 1.5, so the
    // canvas is 1440 wide.
    const std::pair<Vector2, Vector2> cases[] = {{{540, 1260}, {1080, 2520}}, {{720, 960}, {1440, 1920}}};
    for (const auto& [screen, canvas] : cases) {
        Screen::SetSize(ToInt(screen.x), ToInt(screen.y));
        Step();
        EXPECT_EQ(RectTransform::Of(_root).Size(), canvas);
    }
    _root.RequireComponent<CanvasScaler>().SetConstantPixelSize(2);
    EXPECT_EQ(RectTransform::Of(_root).Size(), Vector2(360, 480));
}

TEST_F(LayoutTest, ARowFollowsItsChildrensScaleAndPresenceButLeavesThemAloneOtherwise)
{
    GameObject& row = AddRect(_root, "Row", Place::Centered({800, 200})).Host();
    row.AddComponent<RowLayout>({.spacing = 20});
    for (int i = 0; i < 3; ++i)
        AddRect(row, "Item", Place::Centered({100, 100}));
    Step();
    // Three items and two gaps take 340, so the first centre is at -170 + 50.
    EXPECT_EQ(row.Child(0).LocalPosition(), Vector3(-120, 0, 0));

    row.Child(2).SetActive(false);
    row.Child(1).SetLocalScale(2);
    Step();
    // The row now takes 100 + 20 + 200 = 320, with centres at -160 + 50 and -160 + 120 + 100.
    EXPECT_EQ(row.Child(0).LocalPosition().x, -110);
    EXPECT_EQ(row.Child(1).LocalPosition().x, 60);

    row.Child(0).SetLocalPosition({7, 7, 0});
    Step();
    EXPECT_EQ(row.Child(0).LocalPosition().x, 7);
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheTopLeft)
{
    GameObject& grid = AddRect(_root, "Grid", Place::Centered({340, 400})).Host();
    grid.AddComponent<GridLayout>({.cellSize = {100, 50}, .spacing = {20, 10}});
    for (int i = 0; i < 4; ++i)
        AddRect(grid, "Cell");
    Step();
    // Three cells and two gaps fill the width of 340 exactly, so the fourth cell wraps to 175 - 60
    // = 115.
    EXPECT_EQ(grid.Child(2).LocalPosition(), Vector3(120, 175, 0));
    EXPECT_EQ(grid.Child(3).LocalPosition(), Vector3(-120, 115, 0));
    EXPECT_EQ(RectTransform::Of(grid.Child(3)).Size(), Vector2(100, 50));
}

TEST_F(LayoutTest, AScrollViewGrowsWithItsTextAndStopsAtTheEnds)
{
    ScrollView& view = AddScrollView(_root, "View", Place::Centered({300, 200}));
    Text& text = AddText(view.Content().Host(), "Text", {}, "one", {.size = 50, .wraps = true});
    Step();
    EXPECT_NEAR(view.Content().Size().y, 60, 1e-3f);

    text.SetText("wrapping wrapping wrapping wrapping wrapping");
    Step();
    EXPECT_NEAR(view.Content().Size().y, 300, 1e-3f);
    // This asks for 900 units, but only the text's 300 less the view's 200 can be scrolled.
    Swipe({270, 450}, {270, 900});
    EXPECT_NEAR(view.Offset(), 100, 1e-3f);
}

} // namespace
} // namespace engine
