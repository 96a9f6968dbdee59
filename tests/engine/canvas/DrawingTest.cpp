/*
 * Builds canvases and inspects the meshes that Canvas::BuildPicture returns, one for the overlay
 * and one for labels in the world. Painted area shows fills and masks, a revision number shows
 * when a canvas was rebuilt, and depth and vertex alpha show the order and fading of labels.
 * BandVisibility and TextLayout are also called directly, where exact numbers are easier to state.
 */
#include "CanvasTest.h"
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasContent.h"
#include "engine/canvas/TextLayout.h"

namespace engine {
namespace {

using DrawingTest = test::CanvasTest;

/// The summed area of the overlay's triangles, in pixels.
float PaintedArea()
{
    const CanvasMesh* mesh = Canvas::BuildPicture().overlay;
    float area = 0;
    // Without an overlay mesh the area is 0.
    for (std::size_t i = 0; mesh && i < mesh->indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh->vertices[mesh->indices[i + k]].position; };
        area += Length(Cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(DrawingTest, FillsAndMasksCutAnImage)
{
    RectTransform& window = AddRect(_root, "Window", Place::Centered({400, 400}));
    Image& image = AddRoundedBox(window.Host(), "Image", Place::Centered({400, 200}), Color::White, 40);
    // The canvas has two units to a pixel, so 400 x 200 units are 200 x 100 pixels. The rounding
    // of the corners doesn't reduce the area of the triangles.
    EXPECT_NEAR(PaintedArea(), 20000, 1);

    image.SetFillAmount(0.375f);
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial}) {
        image.SetFillMethod(method);
        // Each method must leave 0.375 * 20000 pixels. The radial cut therefore has to allow for
        // an image twice as wide as it is high.
        EXPECT_NEAR(PaintedArea(), 7500, 1);
    }

    image.SetFillAmount(1);
    window.Host().AddComponent<RectMask>();
    // The image turns along with its window, so the mask must cut along the turned sides, not
    // those of the screen.
    window.Host().SetLocalEulerAngles({0, 0, 30});
    image.GetRectTransform().SetAnchoredPosition({300, 0});
    // The shifted image runs from 100 to 500 and the window ends at 200, which leaves 100 x 200
    // units, or 50 x 100 pixels.
    EXPECT_NEAR(PaintedArea(), 5000, 1);
}

TEST_F(DrawingTest, ACanvasIsRebuiltAfterEachChangeAndOnlyThen)
{
    GameObject& panel = AddRect(_root, "Panel").Host();
    auto& group = panel.AddComponent<CanvasGroup>();
    Text& text = AddText(panel, "Text", {}, "A");
    Image& image = AddImage(panel, "Image", {}, "");
    // The order matters: each round below first sets the text, so the change that destroys it must
    // stay last.
    const Action changes[] = {[&] { text.SetText("B"); },
                              [&] { panel.SetLocalScale(2); },
                              [&] { panel.SetLocalScale(3); },
                              [&] { group.SetAlpha(0.5f); },
                              [&] { image.Host().SetAsFirstSibling(); },
                              [&] { Screen::SetSize(540, 1200); },
                              [&] { image.Host().SetParent(nullptr); },
                              [&] { text.Host().Destroy(); }};

    auto& canvas = _root.RequireComponent<Canvas>();
    for (const Action& change : changes) {
        const std::uint64_t revision = canvas.Content().Revision();
        // Setting the text that is already there is no change and must not cause a rebuild.
        text.SetText(text.GetText());
        Step();
        EXPECT_EQ(canvas.Content().Revision(), revision) << &change - changes;
        change();
        Step();
        EXPECT_NE(canvas.Content().Revision(), revision) << &change - changes;
    }
}

TEST_F(DrawingTest, LabelsShareOneDrawCallFromFarToNearAndThoseOutOfViewAreLeftOut)
{
    GameObject::Create("Camera").AddComponent<Camera>();
    GameObject& level = GameObject::Create("Level");
    // The camera stands at the origin and looks along z, so the label at -10 is behind it. The
    // others are made out of order, so that they have to be sorted.
    for (const float z : {10.0f, -10.0f, 30.0f, 20.0f}) {
        Canvas& sign = AddWorldCanvas(level, "Sign", {0, 0, z}, {200, 100});
        AddRoundedBox(sign.Host(), "Plate", {}, Color::White, 20);
        AddText(sign.Host(), "Text", {}, "×2", {.outline = 0.1f});
    }

    const CanvasMesh& world = *Canvas::BuildPicture().world;
    EXPECT_EQ(world.batches.size(), 1u);
    std::vector<float> depths;
    // Notes a depth whenever it differs from the one before, so a label whose triangles were split
    // up by another would appear twice.
    for (const std::uint32_t index : world.indices)
        if (depths.empty() || depths.back() != world.vertices[index].position.z)
            depths.push_back(world.vertices[index].position.z);
    EXPECT_EQ(depths, (std::vector<float>{30, 20, 10}));
}

TEST_F(DrawingTest, WorldLabelsFadeNearTheBandsThatShowAndAreGoneUnderThem)
{
    GameObject::Create("Camera").AddComponent<Camera>();
    Canvas& sign = AddWorldCanvas(GameObject::Create("Level"), "Sign", {0, 0, 10}, {200, 100}, 0.01f);
    AddRoundedBox(sign.Host(), "Plate", {}, Color::White, 20);
    // The sign lies in the middle of the screen; the band is moved over it or away.
    GameObject& panel = AddRect(_root, "Panel").Host();
    auto& group = panel.AddComponent<CanvasGroup>();
    RectTransform& band = AddRect(panel, "Band", Place::Centered({400, 200}));
    band.Host().AddComponent<OverlayBand>();
    // Takes the strongest alpha of any vertex; a sign that is left out altogether counts as 0.
    const auto shown = [] {
        const CanvasMesh* world = Canvas::BuildPicture().world;
        float alpha = 0;
        for (const CanvasVertex& vertex : world ? world->vertices : std::vector<CanvasVertex>{})
            alpha = std::max(alpha, vertex.color.a);
        return alpha;
    };

    // The defaults describe a visible band over a sign that fades, so a row states just what
    // differs.
    struct Case {
        const char* name;
        Vector2 bandAt;
        float groupAlpha = 1;
        bool bandActive = true;
        bool signFades = true;
        float expected;
    };
    const Case cases[] = {
        {.name = "over the sign", .expected = 0},
        {.name = "far from it", .bandAt = {0, 700}, .expected = 1},
        {.name = "over it, hidden", .bandActive = false, .expected = 1},
        {.name = "over it, half faded out", .groupAlpha = 0.5f, .expected = 0.5f},
        {.name = "over a sign on the ground", .signFades = false, .expected = 1},
    };
    // All four settings are written for each case, so nothing carries over from the one before.
    for (const Case& c : cases) {
        band.SetAnchoredPosition(c.bandAt);
        group.SetAlpha(c.groupAlpha);
        band.Host().SetActive(c.bandActive);
        sign.SetFadesUnderBands(c.signFades);
        Step();
        EXPECT_NEAR(shown(), c.expected, 1e-3f) << c.name;
    }
}

TEST(BandVisibility, FallsFromTheMarginToContactAndFollowsTheBandsAlpha)
{
    const Rect label{100, 100, 50, 20}; // 100..150 by 100..120
    using Band = CanvasContent::Band;
    struct Case {
        const char* name;
        std::vector<Band> bands;
        float expected;
    };
    // The margin is 10 and visibility is the gap divided by it. A band from y = 125 leaves 5 above
    // the label's 120, hence 0.5. Diagonally the larger gap of the two axes counts, 5 and not the
    // straight distance of 7.07. Of two bands the nearer decides: a gap of 2 gives 0.2. A band at
    // half alpha hides half as much.
    const Case cases[] = {
        {"no band", {}, 1},
        {"overlapping", {{{140, 110, 100, 100}}}, 0},
        {"touching", {{{150, 100, 10, 10}}}, 0},
        {"half a margin above", {{{0, 125, 500, 10}}}, 0.5f},
        {"a margin to the left", {{{0, 0, 90, 500}}}, 1},
        {"diagonal, apart along one axis", {{{155, 125, 10, 10}}}, 0.5f},
        {"overlapping, at half alpha", {{{100, 100, 10, 10}, 0.5f}}, 0.5f},
        {"the nearest of two counts", {{{0, 0, 90, 500}}, {{152, 0, 10, 500}}}, 0.2f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(BandVisibility(label, c.bands, 10), c.expected, 1e-5f) << c.name;
}

TEST_F(DrawingTest, TextBreaksAtBlanksAndShowsWhatIsNotATag)
{
    // Joins the lines into one string: a bar ends each line, and a star stands for a character
    // coloured by a tag.
    const auto lines = [](std::string_view text, float maxWidth) {
        TextLayout layout(text, 0);
        layout.Break(maxWidth);
        std::u32string joined;
        for (const TextLayout::Line& line : layout.Lines()) {
            for (const TextLayout::Character& character : line.characters)
                joined += character.color ? U'*' : character.code;
            joined += U'|';
        }
        return joined;
    };
    // The blanks at a break are dropped, even two of them, while the empty line between the line
    // feeds stays.
    EXPECT_EQ(lines("ooo ooo  ooo\n\no", 4.5f), U"ooo ooo|ooo||o|");
    // A word wider than the line is broken between its characters.
    EXPECT_EQ(lines("ooooo", 1.5f), U"oo|oo|o|");
    // A line takes at least one character even with no width at all, or breaking would never end.
    EXPECT_EQ(lines("oo", 0), U"o|o|");
    EXPECT_EQ(lines("“<color=#FF0000>×2</color>÷”", INFINITY), U"“**÷”|");
    // A tag with a bad colour and a lone bracket stay as text, and the cut-off UTF-8 sequence
    // becomes one question mark.
    EXPECT_EQ(lines("<color=no>1<2 \xE2\x80", INFINITY), U"<color=no>1<2 ?|");
}

TEST_F(DrawingTest, LongTextShrinksIntoItsRectangle)
{
    for (const bool wraps : {false, true}) {
        Text& text = AddText(_root, "Text", Place::Centered({300, 100}), "A rather long sentence for so small a box",
                             {.size = 80, .wraps = wraps});
        // With no vertices the loop below would check nothing.
        ASSERT_FALSE(text.GetMesh().vertices.empty());
        // The vertices are relative to the centre of the 300 x 100 rectangle, and the bounds allow
        // 3 units more on each side.
        for (const GraphicMesh::Vertex& vertex : text.GetMesh().vertices)
            EXPECT_TRUE((Rect{-153, -53, 306, 106}).Contains(vertex.position));
    }
}

} // namespace
} // namespace engine
