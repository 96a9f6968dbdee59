/*
 * Draws canvases into an offscreen window and judges them by the pixels that come back. Most tests
 * build a tree under the root, step the loop, draw, and then either probe single pixels or compare
 * whole pictures for equality. The picture tests cover draw order and batching, areas reported as
 * opaque, and content that returns after being hidden for long or arrives some pictures late. The
 * last tests need no window: they check glyph room, the pieces of work in a warm-up, and the
 * distance field against an exact disc.
 */
#include "CanvasTest.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/DistanceField.h"
#include "engine/canvas/Font.h"
#include "engine/canvas/Radiance.h"
#include "engine/canvas/WarmUp.h"
#include "engine/render/Photo.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/scene/Template.h"
#include "engine/window/Window.h"

namespace engine {
namespace {

using CanvasPictureTest = test::CanvasTest;

// Counts the pixels of the area that lie within a distance of 0.05 of the colour over all its
// channels, so blended edge pixels are mostly left out. The area must lie within the picture,
// since nothing is clipped here.
int CountPixels(const Texture& picture, Rect area, Color color)
{
    int count = 0;
    for (int y = ToInt(area.y); y < ToInt(area.Max().y); ++y)
        for (int x = ToInt(area.x); x < ToInt(area.Max().x); ++x)
            count += glm::distance(picture.Pixel(x, y).ToVector(), color.ToVector()) < 0.05f;
    return count;
}

TEST_F(CanvasPictureTest, SpritesAndOutlinedTextAreDrawnInOrderInACallForEachRunOfOnePaint)
{
    constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};
    Window window({.isOffscreen = true});
    // Added first but lifted by its own canvas, so it must come out last. That is why a second
    // PLAIN_PAINT batch ends the list below instead of joining the one of the blue backdrop.
    Image& lifted = AddImage(_root, "Lifted", Place::Centered({40, 40}, {0, 300}), "", GREEN);
    lifted.Host().AddComponent<Canvas>().SetSortingOrder(1);
    AddBlocker(_root, "Back", BLUE);
    AddRoundedBox(_root, "Box", Place::Centered({400, 400}, {0, 300}), RED, 100);
    AddText(_root, "Text", Place::Centered({800, 300}, {0, -300}), "L<color=#FF0000>L</color>",
            {.size = 300, .color = GREEN, .outline = 0.1f});
    Step();
    window.Draw();
    const Texture picture = window.Picture();

    // Each kind of paint has its own shader, which is cheaper than one shader for all three.
    std::vector<unsigned> paints;
    for (const CanvasBatch& batch : Canvas::BuildPicture().overlay->batches)
        paints.push_back(batch.paints);
    EXPECT_EQ(paints, (std::vector<unsigned>{PLAIN_PAINT, SPRITE_PAINT, GLYPH_PAINT, PLAIN_PAINT}));
    // The box is centred 300 units, or 150 pixels, above the middle of the screen, so it spans x
    // from 170 to 370 and y from 530 to 730. The pixel at (175, 535) is about 64 pixels from the
    // centre of its corner's arc at (220, 580), beyond the radius of 50, so the backdrop shows.
    EXPECT_EQ(picture.Pixel(270, 630), GREEN);
    EXPECT_EQ(picture.Pixel(175, 630), RED);
    EXPECT_EQ(picture.Pixel(175, 535), BLUE) << "the corner is round";

    // The two letters are centred together, so x = 270 parts them. Each half is 200 pixels wide,
    // and lowerLeft is the bottom half of the left one.
    const Rect left{70, 230, 200, 200}, right{270, 230, 200, 200}, lowerLeft{70, 230, 200, 100};
    const int letter = CountPixels(picture, left, GREEN);
    EXPECT_GT(letter, 1500);
    EXPECT_NEAR(CountPixels(picture, right, RED), letter, 250);
    // An L has its bar at the bottom, so well over half of its green lies in the lower half. Drawn
    // upside down, the share would fall below half.
    EXPECT_GT(CountPixels(picture, lowerLeft, GREEN), letter * 0.58) << "the L stands on its foot";
    EXPECT_GT(CountPixels(picture, left, Color::Black), letter);
}

TEST_F(CanvasPictureTest, ARadianceLightsItsRaysAndTheGapsBetweenThemOutToItsFarthestStop)
{
    Window window({.isOffscreen = true});
    AddBlocker(_root, "Back", Color::Black);
    // 400 by 200 pixels around the middle of the screen, with rays up, right, down and left.
    auto& light = AddRect(_root, "Light", Place::Centered({800, 400})).Host().AddComponent<Radiance>();
    light.SetAlphas({{0, 0.5f}, {0.8f, 0}});
    light.SetRays({.count = 4, .degrees = 30, .alphas = {{0, 1}, {0.5f, 0.5f}, {0.8f, 0.2f}}});
    Step();
    window.Draw();
    const Texture picture = window.Picture();

    // Distances count as shares of the half size, 200 pixels across and 100 up, so the light is an
    // ellipse. At {0, 25} the share is 0.25, halfway between the ray's first two stops, which
    // gives 0.75; the gaps' own 0.34 there is not added. At {0, -75} the share of 0.75 gives 0.5 -
    // 0.3 * 0.25 / 0.3 = 0.25. Between the rays a share of 0.4 is half of 0.8, which halves 0.5 to
    // 0.25.
    struct Case {
        Vector2 offset; ///< From the middle, in pixels.
        float alpha;
    };
    const Case cases[] = {
        {{0, 25}, 0.75f},                            // up a ray
        {{100, 0}, 0.5f},                            // along the wider ray to the right, at the second stop
        {{0, -75}, 0.25f},                           // down a ray, between its last two stops
        {Vector2(200, 100) * 0.4f * 0.7071f, 0.25f}, // between two rays
        {{0, 85}, 0},                                // past the farthest stop
        {{190, 90}, 0},                              // in the rectangle's corner
    };
    for (const Case& c : cases) {
        const Vector2 at = Vector2(270, 480) + c.offset;
        // Over black the red channel equals the light's alpha, so it can be compared directly.
        EXPECT_NEAR(picture.Pixel(ToInt(at.x), ToInt(at.y)).r, c.alpha, 0.03f) << at.x << ", " << at.y;
    }
}

TEST_F(CanvasPictureTest, TheOverlaysOpaqueAreasShowNothingOfWhatLiesBelowThem)
{
    Window window({.isOffscreen = true});
    // Not quite opaque itself, so that it has no opaque area of its own.
    Image& below = AddBlocker(_root, "Below");
    const struct {
        const char* name;
        std::string sprite;
        Vector2 size;
        Color color;
        float turn;
        float covered; ///< The least share of the graphic's pixels that its areas cover.
    } cases[] = {
        {"a plain panel", "", {600, 400}, Color::White, 0, 0.99f},
        {"a sliced card with round corners", "Sprites/Ui/Card", {700, 900}, Color::White, 0, 0.8f},
        {"a card shown under its size", "Sprites/Ui/Card", {100, 110}, Color::White, 0, 0.2f},
        {"a round coin", "Sprites/Icons/Coin", {400, 400}, Color::White, 0, 0.3f},
        // Its smaller levels are read across, where the largest shrinking picks them.
        {"a coin squashed under its size", "Sprites/Icons/Coin", {800, 100}, Color::White, 0, 0.1f},
        {"a coin shown far under its size", "Sprites/Icons/Coin", {12, 12}, Color::White, 0, 0},
        {"a card that is not quite opaque", "Sprites/Ui/Card", {700, 900}, Color::White.WithAlpha(0.99f), 0, 0},
        {"a turned panel", "", {600, 400}, Color::White, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Image& image = AddImage(_root, "Panel", Place::Centered(c.size, {30, -50}), c.sprite, c.color);
        image.Host().SetLocalEulerAngles({0, 0, c.turn});
        Step();
        const std::vector<Rect> areas = Canvas::BuildPicture().overlay->opaqueAreas;
        float area = 0;
        for (const Rect& opaque : areas)
            area += opaque.width * opaque.height;
        // The canvas has two units to a pixel.
        EXPECT_GE(area, c.covered * c.size.x * c.size.y / 4);
        // A graphic that is turned, see-through or tiny must report no area at all, not just a
        // small one.
        if (c.covered == 0) {
            EXPECT_TRUE(areas.empty());
        }

        std::vector<Texture> pictures;
        // The same panel is drawn over three different colours. Wherever something below shines
        // through, the three pictures differ, so equal pixels show that the area hides what lies
        // beneath.
        for (const Color under : {Color::Black, Color::White, Color{1, 0, 0}}) {
            below.SetColor(under.WithAlpha(0.99f));
            Step();
            window.Draw();
            pictures.push_back(window.Picture());
        }
        // Visits only pixels whose centre lies within the area: from x = 3.6 the first is
        // ceil(3.1) = 4, with its centre at 4.5. A pixel that the area merely touches may still
        // let the backdrop through at its edge.
        for (const Rect& opaque : areas)
            for (int y = static_cast<int>(std::ceil(opaque.y - 0.5f)); y + 0.5f < opaque.Max().y; ++y)
                for (int x = static_cast<int>(std::ceil(opaque.x - 0.5f)); x + 0.5f < opaque.Max().x; ++x)
                    for (const Texture& picture : pictures)
                        ASSERT_EQ(picture.Pixel(x, y), pictures.front().Pixel(x, y)) << x << ", " << y;
        // Removed at once, so that the next case's areas come from its own panel alone.
        image.Host().DestroyImmediate();
    }
}

TEST_F(CanvasPictureTest, WhatWasHiddenForLongComesBackTheSame)
{
    Window window({.width = 27, .height = 48, .isOffscreen = true});
    // A sprite, a glyph and a texture of its own stand one above the other, so that a single
    // picture shows whether each of the three kinds has come back.
    AddImage(_root, "Packed", Place::Centered({900, 600}, {0, 600}), "Sprites/Icons/Coin");
    AddText(_root, "Text", Place::Centered({900, 600}), "H", {.size = 500});
    AddRect(_root, "Own", Place::Centered({900, 600}, {0, -600}))
        .Host()
        .AddComponent<RawImage>(Assets::Load<Texture>("Sprites/Icons/Gem"));
    const auto draw = [&](bool isShown, int steps) {
        _root.SetActive(isShown);
        Step(steps);
        window.Draw();
        return window.Picture();
    };

    const Texture first = draw(true, 1);
    // The hidden picture must differ from the first, or the equality after it would prove nothing.
    // A single step has to be enough to bring everything back.
    EXPECT_FALSE(std::ranges::equal(draw(false, 700).Pixels(), first.Pixels()));
    EXPECT_TRUE(std::ranges::equal(draw(true, 1).Pixels(), first.Pixels()));
}

TEST_F(CanvasPictureTest, APhotoComesInOverTheNextPicturesAndIsTakenAgainWhenItWasDroppedForLong)
{
    Template::Register("Ball", [](GameObject& root) {
        root.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Shapes::Sphere(Vec::One, 12)),
                                        Material::Create({1, 0, 0}));
    });
    // Half the canvas's reference size: a photo has the pixels of half again its size there.
    Window window({.width = 540, .height = 960, .isOffscreen = true});
    Image& image = AddRect(_root, "Photo", Place::Fill()).Host().AddComponent<Image>();
    const auto draw = [&](bool isShown, int steps) {
        _root.SetActive(isShown);
        Step(steps);
        window.Draw();
        return window.Picture();
    };
    const auto isSame = [](const Texture& one, const Texture& other) {
        return std::ranges::equal(one.Pixels(), other.Pixels());
    };

    // A large one is drawn in one picture and outlined in the next.
    struct Case {
        int size, side, waits;
    };
    // At half scale a size of 32 units is 16 pixels, and half again makes a side of 24; likewise
    // 400 units make 300. The wait is the number of pictures drawn before the photo shows: the
    // small one is there in the second picture, the large one in the third.
    for (const auto& [size, side, waits] : {Case{32, 24, 1}, Case{400, 300, 2}}) {
        SCOPED_TRACE(size);
        const auto sprite = std::make_shared<Sprite>();
        // The doubled braces are fmt's escape for single ones in the JSON.
        const Json photo = *Json::Parse(fmt::format(R"({{"subject": "Ball", "size": {}}})", size));
        RecordReader record(Field(photo, "Photo"));
        sprite->Read(record);
        image.SetSprite(sprite);

        // The first picture after a new sprite is set still lacks the photo, so it serves as the
        // reference for an empty screen.
        const Texture clear = draw(true, 1);
        for (int picture = 1; picture < waits; ++picture)
            EXPECT_TRUE(isSame(draw(true, 1), clear));
        const Texture taken = draw(true, 1);
        EXPECT_FALSE(isSame(taken, clear));
        draw(false, 700);
        EXPECT_TRUE(isSame(draw(true, 1), clear)) << "the device has dropped it";
        // The check above has already drawn the first picture of the new wait, so these are the
        // remaining ones before the photo must be back.
        for (int picture = 1; picture < waits; ++picture)
            draw(true, 1);
        EXPECT_TRUE(isSame(draw(true, 1), taken));
        EXPECT_EQ(sprite->Region().texture->Size(), Vector2(side));
    }
}

TEST_F(CanvasPictureTest, APhotoShownWellUnderItsPixelsLooksTheSameFromASheetOfHalfItsSide)
{
    Template::Register("Ball", [](GameObject& root) {
        root.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Shapes::Sphere(Vec::One, 12)),
                                        Material::Create({1, 0.5f, 0}));
    });
    // A photo of 384 units has 288 pixels on this screen, two canvas units a pixel.
    Window window({.width = 540, .height = 960, .isOffscreen = true});
    const Json json = *Json::Parse(R"({"subject": "Ball", "size": 384})");
    RecordReader record(Field(json, "Photo"));
    Photo photo;
    photo.Read(record);
    // The reference is drawn and developed directly at the full 288 pixels, without going through
    // a sprite, and serves all cases.
    const auto whole = std::make_shared<Texture>(photo.Develop(photo.Draw(288)));
    // Hides the object again afterwards, so that the raw picture and the photo, which share one
    // place, are never drawn together.
    const auto draw = [&](GameObject& shown, int pictures) {
        shown.SetActive(true);
        for (int picture = 0; picture < pictures; ++picture) {
            Step();
            window.Draw();
        }
        shown.SetActive(false);
        return window.Picture();
    };

    struct Case {
        float units;
        int sheetSide;
    };
    // On the screen the cases are 30, 90, 150 and 200 pixels wide. The first two fit within half
    // of 288, so a sheet with a side of 144 is enough; the last two do not and keep the full side.
    for (const auto& [units, sheetSide] : {Case{60, 144}, Case{180, 144}, Case{300, 288}, Case{400, 288}}) {
        SCOPED_TRACE(units);
        const Place place = Place::Centered({units, units}, {units / 3, 0});
        GameObject& raw = AddRect(_root, "Whole", place).Host();
        raw.AddComponent<RawImage>(whole);
        GameObject& shown = AddRect(_root, "Photo", place).Host();
        const auto sprite = std::make_shared<Sprite>();
        RecordReader again(Field(json, "Photo"));
        sprite->Read(again);
        shown.AddComponent<Image>().SetSprite(sprite);
        shown.SetActive(false);

        // The whole picture with all its levels, and then the photo where it was, once it has been taken.
        const Texture expected = draw(raw, 1);
        const Texture taken = draw(shown, 3);
        EXPECT_TRUE(std::ranges::equal(taken.Pixels(), expected.Pixels()));
        // Two empty pictures would also be equal, so the ball must be seen in at least one pixel.
        EXPECT_GT(CountPixels(taken, {0, 0, 540, 960}, Color(1, 0.5f, 0)), 0);
        // Region is asked with the shown size in pixels, which is half the units.
        EXPECT_EQ(sprite->Region(units / 2).texture->Size(), Vector2(sheetSide));
        shown.DestroyImmediate();
        raw.DestroyImmediate();
    }
}

TEST_F(CanvasPictureTest, EachCharacterThatTextsUseFindsRoomOnTheGlyphSheet)
{
    // With the 94 characters from '!' to '~' this makes 98. The space is left out because it has
    // nothing to draw and so no area.
    std::u32string characters = U"×÷“”";
    for (char32_t character = U'!'; character <= U'~'; ++character)
        characters += character;
    for (const char32_t character : characters) {
        const Font::Glyph& glyph = Font::GlyphOf(character);
        EXPECT_TRUE(glyph.area.width > 0 && glyph.uv.width > 0) << static_cast<std::uint32_t>(character);
    }
}

TEST_F(CanvasPictureTest, TheWarmUpDrawsEachNewLetterOfTheWaitingTextsOnce)
{
    // A piece is a text's reading or one glyph. Tags, blanks and letters that came before are none.
    Text& changed = AddText(_root, "Changed", Place::Fill(), "XYZ");
    AddText(_root, "Tagged", Place::Fill(), "<color=#FF0000>AB</color> BA");
    Text& gone = AddText(_root, "Gone", Place::Fill(), "QRS");
    // Both changes come before the first step, so the letters X, Y, Z, Q, R and S must never be
    // drawn. What remains is A and C from this text and B from the tagged one.
    changed.SetText("AC");
    gone.Host().Destroy();
    Step();

    // Run tells whether work is left, so the call that does the last piece already returns false.
    // Counting from one includes that piece: ten digits, two readings and three letters make 15.
    int pieces = 1;
    while (WarmUp::Run(0))
        ++pieces;
    EXPECT_EQ(pieces, 10 + 2 + 3) << "the digits come first; the changed text is read as it is now, and the one gone "
                                     "not at all";
    // The changed text is read once more, but its three letters are on the sheet already, so this
    // one call finishes the work.
    changed.SetText("CAB");
    EXPECT_FALSE(WarmUp::Run(0)) << "no new letter";
}

TEST(DistanceField, MeasuresADiscToAFractionOfAPixel)
{
    constexpr int SIDE = 20, SPREAD = 8;
    constexpr float RADIUS = 9.7f;
    // The exact depth below the disc's edge, positive inside and negative outside. The centre is
    // at 9.5, between the middle pixels of an even side.
    const auto depthAt = [](int x, int y) { return RADIUS - Length(Vector2(x, y) - (SIDE - 1) / 2.0f); };
    std::vector<std::uint8_t> coverage;
    // Turns depth into coverage: a pixel on the edge gets half, and one half a pixel inside is
    // full. At (0, 9) the depth is about 0.19, which gives 0.69 * 255, stored as 175.
    for (int at = 0; at < SIDE * SIDE; ++at)
        coverage.push_back(static_cast<std::uint8_t>(255 * Clamp01(depthAt(at % SIDE, at / SIDE) + 0.5f)));

    // The field has a margin of SPREAD on each side, hence 20 + 2 * 8 = 36, and its pixel (8, 8)
    // matches the first pixel of the coverage.
    const Texture field = DistanceFieldOf(coverage, {SIDE, SIDE}, SPREAD);
    ASSERT_EQ(field.Size(), Vector2(SIDE + 2 * SPREAD));
    for (int at = 0; at < field.Width() * field.Height(); ++at) {
        const float depth = depthAt(at % field.Width() - SPREAD, at / field.Width() - SPREAD);
        // A value of 128 marks the edge and 16 steps make a pixel, so 160 means two pixels inside.
        // Beyond SPREAD the depth is clamped. The highest value, 255, reads as 7.94 rather than 8,
        // which the tolerance allows.
        ASSERT_NEAR((field.Pixels()[at] - 128) / 128.0f * SPREAD, Clamp<float>(depth, -SPREAD, SPREAD), 0.2f) << at;
    }
}

} // namespace
} // namespace engine
