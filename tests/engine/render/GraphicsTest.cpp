/*
 * Draws small scenes into an offscreen window and judges them by the colours read back and by the
 * counts of draw calls and triangles. The fixture sets up a camera and a blue wall, so blue at a
 * point means that nothing else is seen there. Input, particles and animation move on with Step,
 * while drawing is a separate call. Tests that count first draw the bare scene, or compare with
 * another picture, so that the wall's own cost drops out.
 */
#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/input/Input.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "engine/render/PreviewStage.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shapes.h"
#include "engine/render/StillLayer.h"
#include "engine/window/Window.h"
#include "support/EngineTest.h"
#include "support/ReadJson.h"

namespace engine {
namespace {

using test::ReadJson;

constexpr Color RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1};

#define EXPECT_COLOR(a, b) EXPECT_VECTOR_NEAR((a).ToVector(), (b).ToVector(), 0.06f)

/// A camera at z = -10 before a blue wall at z = 20.
class GraphicsTest : public test::EngineTest {
protected:
    GraphicsTest()
    {
        camera.Host().SetPosition({0, 0, -10});
        AddCard({0, 0, 20}, BLUE, 100);
    }

    // Each card gets a mesh and a material of its own, so a test can edit one without touching the
    // others. Unlit keeps the colour seen equal to the colour given.
    static MeshRenderer& AddCard(Vector3 position, Color color, float size = 4)
    {
        GameObject& card = GameObject::Create("Card");
        card.SetPosition(position);
        return card.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Shapes::Quad(Vector2(size))),
                                               Material::Create(color, Shader::Unlit));
    }

    // Draws afresh, then reads the pixel onto which the point projects. That gives whatever is in
    // front there, not necessarily the thing standing at the point.
    Color Seen(Vector3 world)
    {
        window.Draw();
        const Vector3 pixel = camera.WorldToScreenPoint(world);
        return window.Picture().Pixel(ToInt(pixel.x), ToInt(pixel.y));
    }

    Window window{{.width = 180, .height = 320, .isOffscreen = true}};
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
};

TEST_F(GraphicsTest, FrontFacesAreDrawnWhereTheCameraSaysAndFollowTheirMesh)
{
    MeshRenderer& card = AddCard({2, 3, 0}, RED, 1);
    EXPECT_COLOR(Seen({2, 3, 0}), RED);
    EXPECT_COLOR(Seen({-2, 3, 0}), BLUE);

    // A negative scale turns the winding round, and the card must still count as facing the
    // camera.
    card.Host().SetLocalScale({-1, 1, 1});
    EXPECT_COLOR(Seen({2, 3, 0}), RED);
    // Turning the vertices themselves does show the back, which is not drawn, so the wall appears.
    // The renderer has to notice the edit without being given the mesh again.
    card.GetMesh()->Edit().Transform(Compose({}, Euler(0, 180, 0), Vec::One));
    EXPECT_COLOR(Seen({2, 3, 0}), BLUE);
}

TEST_F(GraphicsTest, TransparencyIsSortedFromFarToNearAndMasksHideLaterQueues)
{
    // The nearer card is added first, so drawing in the order of adding would fail. Green over
    // blue gives (0, 0.5, 0.5), and red over that gives (0.5, 0.25, 0.25).
    MeshRenderer& near = AddCard({0, 0, 0}, RED.WithAlpha(0.5f));
    AddCard({0, 0, 1}, GREEN.WithAlpha(0.5f));
    EXPECT_COLOR(Seen({}), (Color{0.5f, 0.25f, 0.25f, 1}));

    Material& mask = *AddCard({0, 0, -1}, Color::White).OwnMaterial();
    mask.SetShader(Shader::Mask);
    // The mask is drawn after the green card and before the red one, so it hides the red alone and
    // green over blue remains. Its own white does not show.
    mask.SetRenderQueue(3001);
    near.OwnMaterial()->SetRenderQueue(3002);
    EXPECT_COLOR(Seen({}), (Color{0, 0.5f, 0.5f, 1}));
}

TEST_F(GraphicsTest, EachPropertyHasItsEffect)
{
    struct Case {
        const char* fields;
        Color low, high;
    };
    // Each case is read one unit below and one unit above the card's centre, which tells a split
    // card from a whole one. Additive red over the blue wall gives (1, 0, 1).
    const Case cases[] = {
        {R"("_Plane": [0, 1, 0, 0])", RED, BLUE},
        {R"("_Fill": 0.5)", RED, BLUE},
        {R"("_Fill": 0)", BLUE, BLUE},
        {R"("_DissolveAmount": 1)", BLUE, BLUE},
        {R"("_Blend": 0.5)", RED, GREEN},
        {R"("_Blend": 1)", RED, RED},
        {R"("_BlendTex": 0.2, "_Min": -2, "_Max": 0)", RED, GREEN},
        {R"("additive": true)", {1, 0, 1, 1}, {1, 0, 1, 1}},
    };
    MeshRenderer& card = AddCard({}, RED);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        // The case's fields are spliced into the JSON; doubled braces stand for single ones in the
        // format string.
        card.SetMaterial(ReadJson<Material>(
            fmt::format(R"({{"shader": "Unlit", "_Color": "#FF0000", "_SecondColor": "#00FF00", {}}})", c.fields)));
        EXPECT_COLOR(Seen({0, -1, 0}), c.low);
        EXPECT_COLOR(Seen({0, 1, 0}), c.high);
    }

    card.SetMesh(std::make_shared<Mesh>(Shapes::Sphere(Vector3(2), 24)));
    card.SetMaterial(
        ReadJson<Material>(R"({"_Color": "#000000", "_Rimlightcolor": "#FF0000", "_OutlineColor": "#00FF00"})"));
    PropertyBlock block;
    // The width comes from the renderer's property block, not the material, so this also shows
    // that a block's value reaches the outline.
    block.SetFloat("_OutlineWidth", 0.4f);
    card.SetPropertyBlock(block);
    // The sphere's radius is 1, so 1.2 lies outside it but within the outline of 0.4. The point at
    // 0.93 is near the rim, where the rim light must add red to the black surface.
    EXPECT_COLOR(Seen({1.2f, 0, 0}), GREEN);
    EXPECT_GT(Seen({0.93f, 0, 0}).r, Seen({}).r + 0.2f);
}

TEST_F(GraphicsTest, ALookFirstSeenAfterTheOthersIsStillCompiled)
{
    EXPECT_COLOR(Seen({}), BLUE);
    // Pictures that need no new shader let the driver's compiler go.
    for (int picture = 0; picture < 40; ++picture)
        window.Draw();
    EXPECT_COLOR(Seen({}), BLUE);

    AddCard({}, RED).SetMaterial(
        ReadJson<Material>(R"({"shader": "Unlit", "_Color": "#FF0000", "_SecondColor": "#00FF00", "_Fill": 0.5})"));
    // The very first picture with the new look must show it; there is no spare picture in which to
    // wait for it.
    EXPECT_COLOR(Seen({0, -1, 0}), RED);
    EXPECT_COLOR(Seen({0, 1, 0}), BLUE);
}

TEST_F(GraphicsTest, TheFirstPicturesWhileLooksAreMadeReadyShowAndCostTheSameAsLaterOnes)
{
    RenderSettings::Current() = {.isFogEnabled = true, .fogColor = GREEN, .fogStart = 5, .fogEnd = 25};
    // The cards and the image differ in shader or texture, so that several looks have to be made
    // ready at once, all under fog.
    AddCard({-2, 0, 0}, RED).OwnMaterial()->SetShader(Shader::Lit);
    AddCard({2, 0, 0}, GREEN).OwnMaterial()->SetMainTexture(Texture::White());
    GameObject& root = GameObject::Create("Canvas");
    MakeScreenCanvas(root);
    AddImage(root, "Patch", Place::Centered({40, 40}, {0, 100}), "Sprites/Icons/Coin", Color::White);

    std::vector<std::pair<PictureStats, Texture>> pictures;
    for (int picture = 0; picture < 12; ++picture) {
        const PictureStats stats = window.Draw();
        pictures.emplace_back(stats, window.Picture());
    }
    const auto& [lastStats, lastPicture] = pictures.back();
    // The last of the twelve pictures is the measure. The others, from the very first, must match
    // it in cost and in every pixel.
    for (std::size_t picture = 0; picture + 1 < pictures.size(); ++picture) {
        SCOPED_TRACE(picture);
        const auto& [stats, seen] = pictures[picture];
        EXPECT_EQ(stats.drawCalls, lastStats.drawCalls);
        EXPECT_EQ(stats.triangles, lastStats.triangles);
        EXPECT_TRUE(std::ranges::equal(seen.Pixels(), lastPicture.Pixels()));
    }
}

TEST_F(GraphicsTest, FogIsLinearAndWhatItHidesIsNotDrawn)
{
    AddCard({}, RED);
    RenderSettings::Current() = {.isFogEnabled = true, .fogColor = GREEN, .fogStart = 5, .fogEnd = 25};
    // The card is 10 from the camera, a quarter of the way from 5 to 25, so a quarter of its
    // colour is fog. The wall at 30 lies past the end of the fog and is left out of the count
    // below.
    EXPECT_COLOR(Seen({}), (Color{0.75f, 0.25f, 0, 1}));
    EXPECT_EQ(window.Draw().triangles, 2 + 2) << "the card and the sky";

    // A material without fog must still be drawn beyond the fog's end.
    AddCard({0, 15, 40}, RED).OwnMaterial()->SetFog(false);
    EXPECT_COLOR(Seen({0, 15, 40}), RED);
}

TEST_F(GraphicsTest, ALongMeshIsDrawnFromItsFirstPieceInViewToItsLast)
{
    // A road of ten tiles on the floor, from far behind the camera to well before it, a tile to a piece.
    MeshData road;
    for (int tile = 0; tile < 10; ++tile) {
        // The tiles start at -40, so the first six end at or behind the camera's z of -10, and the
        // other four reach from there to 10.
        const float near = -40.0f + 5.0f * tile, far = near + 5;
        const auto first = static_cast<std::uint32_t>(road.vertices.size());
        road.vertices.insert(road.vertices.end(), {{-1, -2, near}, {-1, -2, far}, {1, -2, far}, {1, -2, near}});
        road.indices.insert(road.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // Two triangles to a piece, so the 20 triangles of the road give 10 pieces, each one tile.
    CutIntoPieces(road.vertices, road.indices, 2, road.pieces);
    ASSERT_EQ(road.pieces.size(), 10u);

    const PictureStats empty = window.Draw();
    MeshRenderer& renderer = AddCard({}, RED);
    renderer.SetMesh(std::make_shared<Mesh>(road));
    renderer.OwnMaterial()->SetDoubleSided(true);
    EXPECT_EQ(window.Draw().triangles - empty.triangles, 4 * 2) << "the six tiles behind the camera are left out";
    EXPECT_COLOR(Seen({0, -2, -4}), RED);
    EXPECT_COLOR(Seen({0, -2, 8}), RED);

    // The whole road now lies behind the camera, so not even one piece may be drawn.
    renderer.Host().SetPosition({0, 0, -100});
    EXPECT_EQ(window.Draw().triangles, empty.triangles);
}

TEST_F(GraphicsTest, ACrowdAndOddPropsTakeAFewDrawCallsAndKeepTheirColours)
{
    const PictureStats empty = window.Draw();
    // The body and a leg mirrored in x make three boxes of 12 triangles each, hence the 36 below.
    // The shadow adds 2.
    const auto walker = ReadJson<Model>(R"({"shadow": 0.2, "shape": "box", "size": 0.1, "randomStart": true,
        "parts": [{"name": "Leg", "shape": "box", "size": 0.1, "mirror": "x"}],
        "clips": {"Walk": {"tracks": {"LegL": {"rotate": {"swing": [40, 0, 0]}}}}}})");
    for (int i = 0; i < 200; ++i) {
        GameObject& root = GameObject::Create("Walker");
        // The last fifty stand behind the camera and must add nothing to the counts.
        root.SetPosition({0, -2, i < 150 ? i * 0.1f : -20.0f});
        // A different colour for each walker, which must not split the shared draw calls.
        walker->BuildInto(root).OwnMaterial()->SetColor({i / 200.0f, 1, 1, 1});
    }
    for (int i = 0; i < 20; ++i)
        AddCard({i % 2 ? 1 : -1, 2, i * 0.1f}, i % 2 ? RED : GREEN, 1);
    Step(3);

    const PictureStats stats = window.Draw();
    EXPECT_EQ(stats.drawCalls - empty.drawCalls, 4) << "three parts and the shadows; the cards join the wall";
    EXPECT_EQ(stats.triangles - empty.triangles, 150 * (36 + 2) + 20 * 2);
    EXPECT_COLOR(Seen({1, 2, 0}), RED);
    EXPECT_COLOR(Seen({-1, 2, 0}), GREEN);
}

TEST_F(GraphicsTest, MergedPropsThatStoodStillShowEachLaterChange)
{
    std::vector<MeshRenderer*> cards;
    for (int i = 0; i < 5; ++i)
        cards.push_back(&AddCard({i * 1.2f - 2.4f, 0, 0}, RED, 1));
    // Several pictures without a change let the cards be merged, so the edits below meet a merged
    // copy, not separate draws.
    for (int picture = 0; picture < 3; ++picture)
        EXPECT_COLOR(Seen({-2.4f, 0, 0}), RED);

    // One way of changing per card follows: its transform, its material, its mesh and whether it
    // is active. Both the new look and the empty old place are read, as a stale copy would still
    // show the card there.
    cards[0]->Host().SetPosition({-2.4f, 2, 0});
    EXPECT_COLOR(Seen({-2.4f, 0, 0}), BLUE);
    EXPECT_COLOR(Seen({-2.4f, 2, 0}), RED);
    cards[1]->OwnMaterial()->SetColor(GREEN);
    EXPECT_COLOR(Seen({-1.2f, 0, 0}), GREEN);
    cards[2]->GetMesh()->Edit().Transform(Compose({0, -2, 0}, {}, Vec::One));
    EXPECT_COLOR(Seen({0, 0, 0}), BLUE);
    EXPECT_COLOR(Seen({0, -2, 0}), RED);
    cards[3]->Host().SetActive(false);
    EXPECT_COLOR(Seen({1.2f, 0, 0}), BLUE);
    // The card left alone must survive the changes to its neighbours.
    EXPECT_COLOR(Seen({2.4f, 0, 0}), RED);
}

TEST_F(GraphicsTest, WhatAnOpaqueLayerOverTheWholeScreenHidesIsNotDrawn)
{
    GameObject& root = GameObject::Create("Canvas");
    MakeScreenCanvas(root);
    AddImage(root, "Below", Place::Centered({100, 100}), "", GREEN);
    AddCard({0, 0, 0}, RED).Host().SetPosition({0, 0, 0});
    // Only a cover that is opaque all over and reaches every edge hides the world. The last case
    // leaves a margin of 6 canvas units, which is a single pixel here: 300 units come to 50
    // pixels.
    const struct {
        std::string sprite;
        Color color;
        Insets margins;
        bool hides;
    } cases[] = {
        {"", Color::White, {}, true},
        {"Sprites/Ui/Backdrop", Color::White, {}, true},
        {"", Color::White.WithAlpha(0.99f), {}, false},
        {"Sprites/Icons/Coin", Color::White, {}, false},
        {"", Color::White, {0, 0, 6, 0}, false},
    };
    for (const auto& layer : cases) {
        GameObject& cover = AddImage(root, "Cover", Place::Fill(layer.margins), layer.sprite, layer.color).Host();
        // A child of the cover, so it is drawn over it and goes away with it.
        AddImage(cover, "Above", Place::Centered({120, 120}, {0, 300}), "", BLUE);
        Step();
        const PictureStats stats = window.Draw();
        const Texture picture = window.Picture();
        // The layer and what lies over it take one call, or two when the paints differ.
        EXPECT_EQ(stats.drawCalls == (layer.sprite.empty() ? 1 : 2), layer.hides) << layer.sprite << layer.color.a;
        // 300 units above the middle are 50 pixels, and 160 + 50 = 210.
        EXPECT_COLOR(picture.Pixel(90, 210), BLUE) << "what lies over it is drawn";
        if (layer.sprite.empty() && layer.hides) {
            // The green image below sits at this pixel, so exact white shows that nothing of it
            // comes through.
            EXPECT_EQ(picture.Pixel(90, 160), Color::White);
        }
        // Removed at once, so that the next case is not drawn over this cover.
        cover.DestroyImmediate();
    }
}

TEST_F(GraphicsTest, AStillOverlayIsShownFromItsLayerAsItWasDrawnAndEachChangeIsDrawnAgain)
{
    GameObject& root = GameObject::Create("Canvas");
    MakeScreenCanvas(root);
    AddCard({0, 0, 0}, RED).Host().SetPosition({0, 0, 0});
    // Half-clear images that overlap are the hard case: blending them into a layer first and then
    // over the world must give what blending them directly gives.
    Image& coin =
        AddImage(root, "Coin", Place::Centered({600, 600}), "Sprites/Icons/Coin", Color::White.WithAlpha(0.8f));
    AddImage(root, "Over", Place::Centered({300, 300}, {150, 0}), "", GREEN.WithAlpha(0.5f));
    AddImage(root, "Top", Place::Centered({400, 400}, {0, -600}), "Sprites/Icons/Coin");
    // Counts the pixels where some channel is off by more than 2.5 of 255 steps, which leaves room
    // for rounding in the extra blend.
    const auto expectSame = [](const Texture& a, const Texture& b, const char* when) {
        int differ = 0;
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                differ += glm::any(glm::greaterThan(glm::abs(a.Pixel(x, y).ToVector() - b.Pixel(x, y).ToVector()),
                                                    Vector4(2.5f / 255)));
        EXPECT_EQ(differ, 0) << when;
    };
    for (const Color tint : {Color::White, BLUE}) {
        // The new tint ends the stillness, so the next picture is drawn directly and serves as the
        // measure for the later ones from the layer.
        coin.SetColor(tint.WithAlpha(0.8f));
        Step();
        const PictureStats drawn = window.Draw();
        const Texture direct = window.Picture();
        PictureStats kept;
        for (int picture = 0; picture < 4; ++picture) {
            // Nothing changes in these steps, and four pictures are enough for the layer to take
            // over.
            Step();
            kept = window.Draw();
        }
        // The copy of the layer takes a pair of triangles for each row of tiles.
        EXPECT_GT(kept.triangles, drawn.triangles) << "drawn from the layer";
        expectSame(direct, window.Picture(), "what stands still");
    }
}

TEST_F(GraphicsTest, ARunThatChangesIsDrawnAgainAloneInTheLayerAndShowsAsItDidBefore)
{
    GameObject& root = GameObject::Create("Canvas");
    MakeScreenCanvas(root);
    // Three still coins on tiles of their own, kept apart by plain colour, which is drawn each picture; the outer two
    // set where the layer lies.
    AddImage(root, "Low", Place::Centered({576, 576}, {-252, -672}), "Sprites/Icons/Coin");
    AddImage(root, "Apart", Place::Centered({60, 60}, {-300, 0}), "", GREEN.WithAlpha(0.5f));
    // At 6 units to a pixel this coin covers rows 130 to 190, while the low one ends at row 96 and
    // the high one starts at row 224, so no tile row near the middle has to serve two coins.
    Image& middle = AddImage(root, "Middle", Place::Centered({360, 360}), "Sprites/Icons/Coin");
    AddImage(root, "Aside", Place::Centered({60, 60}, {300, 0}), "", GREEN.WithAlpha(0.5f));
    AddImage(root, "High", Place::Centered({576, 576}, {252, 672}), "Sprites/Icons/Coin");
    // The most draw calls that one of these pictures takes beyond the last one's, which only copies the layer.
    const auto layerDraws = [&] {
        // Runs one picture more than STILL_PICTURES, so that the layer is settled by the last one.
        // The difference between the dearest picture and that last one is the work of filling the
        // layer.
        std::vector<int> draws;
        for (int picture = 0; picture <= StillLayer::STILL_PICTURES; ++picture) {
            Step();
            draws.push_back(window.Draw().drawCalls);
        }
        return std::ranges::max(draws) - draws.back();
    };

    EXPECT_EQ(layerDraws(), 3) << "each coin drawn into the layer";
    const Texture before = window.Picture();
    // Ends on white, the colour it began with, so the final picture can be compared with the
    // first.
    for (const Color tint : {BLUE, Color::White}) {
        middle.SetColor(tint);
        EXPECT_EQ(layerDraws(), 1) << "only the coin that changed";
    }
    const Texture after = window.Picture();
    int differ = 0;
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x)
            differ += before.Pixel(x, y) != after.Pixel(x, y);
    // No tolerance here: both pictures come through the layer, so redrawing one coin must leave no
    // seam and no trace of the blue.
    EXPECT_EQ(differ, 0) << "the same picture, pixel for pixel";
}

TEST_F(GraphicsTest, AShadowFallsOnTheGroundButNotOnWater)
{
    camera.Host().SetPosition({0, 10, 0});
    camera.Host().SetEulerAngles({90, 0, 0});
    // The card covers x from -4 to 0, so the ground ends at x = 0 and the water below shows to the
    // right of it.
    GameObject& ground = AddCard({-2, 0, 0}, Color::White).Host();
    ground.SetEulerAngles({90, 0, 0});
    // The collider is given in the card's own space and is turned flat with it. The water has
    // none.
    ground.AddComponent<BoxCollider>(Vector3(4, 4, 0.01f));
    MeshRenderer& water = AddCard({0, -1, 0}, BLUE, 20);
    water.Host().SetEulerAngles({90, 0, 0});
    water.OwnMaterial()->SetShader(Shader::Water);
    // Read before the flyer exists, as the colour that its shadow must leave unchanged.
    const Color openWater = Seen({0.3f, 0, 0});

    GameObject& flyer = GameObject::Create("Flyer");
    flyer.SetPosition({-0.1f, 1, 0});
    // The shadow is 3 wide around x = -0.1, so it spans the shore and would darken both points if
    // it fell on water too.
    flyer.AddComponent<BlobShadow>({.size = {3, 3}, .ground = LayerMask::All()});
    EXPECT_LT(Seen({-0.3f, 0, 0}).r, 0.85f);
    EXPECT_COLOR(Seen({0.3f, 0, 0}), openWater);
}

TEST_F(GraphicsTest, ATappedButtonStartsParticlesAndAStageShowsItsModelOnlyInTheCanvas)
{
    auto& particles = GameObject::Create("Burst").AddComponent<ParticleSystem>(
        ReadJson<ParticleEffect>(R"({"emitters": [{"burst": 1, "size": 2, "colors": ["#00FF00"]}]})"));
    GameObject& screen = GameObject::Create("Screen");
    MakeScreenCanvas(screen);
    AddButton(screen, "Go", Place::Row(0, 200, 400, 0), "Go", Color::White).OnClick.Subscribe(this, [&] {
        particles.Play();
    });

    auto& stage = GameObject::Create("Stage").AddComponent<PreviewStage>();
    // Stands at the origin, right in the camera's view, yet belongs to the stage and so must not
    // show in the world.
    AddCard({}, RED, 1).Host().SetParent(&stage.Host());
    AddRect(screen, "Preview", Place::Row(1, -200, 400, 0)).Host().AddComponent<PreviewImage>(stage);
    Step();
    EXPECT_COLOR(Seen({}), BLUE);
    // 200 units below the top edge are about 33 pixels: 320 - 33 = 287.
    EXPECT_COLOR(window.Picture().Pixel(90, 287), RED);

    // About 33 pixels up is the button's middle. Press and release are queued together and come
    // out in separate steps, so one step would not complete the tap.
    Input::Press({90, 30});
    Input::Release();
    Step(4);
    EXPECT_COLOR(Seen({}), GREEN);
}

TEST_F(GraphicsTest, AnOpaquePanelHidesTheWorldButNotTheStageShownOverIt)
{
    GameObject& screen = GameObject::Create("Screen");
    MakeScreenCanvas(screen);
    AddCard({0, 2, 0}, RED, 1);
    AddImage(screen, "Panel", Place::Centered({600, 600}, {0, 300}), "", Color{1, 1, 0});
    auto& stage = GameObject::Create("Stage").AddComponent<PreviewStage>();
    AddCard({}, GREEN, 1).Host().SetParent(&stage.Host());
    AddRect(screen, "Preview", Place::Centered({200, 200}, {0, 300})).Host().AddComponent<PreviewImage>(stage);
    Step();
    // Makes sure that the panel does count as hiding what is behind it; otherwise the colours
    // below would prove little.
    ASSERT_FALSE(Canvas::BuildPicture().overlay->opaqueAreas.empty());
    window.Draw();
    // The panel covers pixels 40 to 140 across and 160 to 260 up, and the preview about 33 pixels
    // around its middle. The three points fall in the preview, in the panel beside it and outside
    // both.
    const Texture picture = window.Picture();
    EXPECT_COLOR(picture.Pixel(90, 210), GREEN) << "the stage's model";
    EXPECT_COLOR(picture.Pixel(50, 250), (Color{1, 1, 0})) << "the panel";
    EXPECT_COLOR(picture.Pixel(10, 10), BLUE) << "the world beside it";
}

TEST_F(GraphicsTest, AWorldCanvasIsSeenOverParticles)
{
    GameObject& root = GameObject::Create("Root");
    // The burst is one unit nearer to the camera than the canvas, so depth alone would put the
    // particles in front.
    root.CreateChild("Burst", {0, 0, -1})
        .AddComponent<ParticleSystem>(
            ReadJson<ParticleEffect>(R"({"emitters": [{"burst": 1, "size": 4, "colors": ["#00FF00"]}]})"))
        .Play();
    Step(4);
    EXPECT_COLOR(Seen({}), GREEN);

    // At a scale of 0.01 the plate of 100 units is one unit wide in the world, well inside the
    // particle of size 4.
    AddImage(AddWorldCanvas(root, "Plate", {}, {100, 100}, 0.01f).Host(), "Face", {}, "", RED);
    EXPECT_COLOR(Seen({}), RED);
}

TEST_F(GraphicsTest, AScreenshotReadsBackUpright)
{
    // Placed above the middle only, so that a picture turned upside down would swap the two
    // colours read below.
    AddCard({0, 4, 0}, RED);
    window.Draw();
    const test::TemporaryFolder folder;
    window.Picture().SavePng(folder.Path() + "/Shot.png");
    // A folder that does not exist must be reported, not passed over.
    EXPECT_THROW(window.Picture().SavePng(folder.Path() + "/missing/Shot.png"), std::runtime_error);

    // From here on assets load from the temporary folder, where "Shot" finds Shot.png. Pixel rows
    // count from the bottom, so row 270 is near the top.
    Assets::SetRoot(folder.Path());
    EXPECT_COLOR(Assets::Load<Texture>("Shot")->Pixel(90, 270), RED);
    EXPECT_COLOR(Assets::Load<Texture>("Shot")->Pixel(90, 50), BLUE);
}

} // namespace
} // namespace engine
