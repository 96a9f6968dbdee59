/*
 * Checks how pictures are packed into shared pages. The packer's corners are tested for bounds,
 * overlap and fill. The atlas tests then add textures and look at what a page hands out for
 * pasting: which pictures come again for a later copy, how their edges are repeated as padding,
 * and which rectangle of opaque pixels is reported, both by Measure and in the region that Add
 * returns.
 */
#include "engine/canvas/Atlas.h"

#include "engine/render/Texture.h"

#include <gtest/gtest.h>

#include <functional>

namespace engine {
namespace {

struct Taken {
    glm::ivec2 corner, size;
};

// Rectangles that merely touch don't overlap: one from 0 to 12 and one that starts at 12 fail the
// strict comparison 12 < 12.
bool Overlap(const Taken& one, const Taken& other)
{
    return glm::all(glm::lessThan(one.corner, other.corner + other.size)) &&
           glm::all(glm::lessThan(other.corner, one.corner + one.size));
}

TEST(SkylinePacker, KeepsRectanglesInsideAndApartAndFillsMostOfTheSquare)
{
    constexpr int SIDE = 1024;
    struct Case {
        const char* name;
        std::vector<glm::ivec2> sizes;
        int rounds; ///< The sizes are offered so many times over, as the pictures of many screens are.
        // The least share of the square to be covered. The 23 sizes of the menu sum to 800720 of
        // 1048576 pixels, or 0.764, so 0.728 allows for one 152 x 168 picture left out, but not
        // for one of 200 x 200.
        float fill;
    };
    const Case cases[] = {
        // The main menu's pictures, in the order in which it asks for them, which rows spread over two squares.
        {"a screen",
         {{12, 12},   {16, 136},  {368, 180}, {144, 144}, {200, 200}, {200, 200}, {200, 200}, {152, 168},
          {200, 200}, {264, 264}, {200, 200}, {200, 200}, {136, 144}, {200, 200}, {152, 168}, {200, 200},
          {152, 168}, {200, 200}, {152, 168}, {200, 200}, {200, 200}, {200, 200}, {200, 200}},
         1,
         0.728f},
        {"icons and panels",
         {{200, 200}, {152, 168}, {200, 200}, {136, 144}, {368, 180}, {264, 264}, {136, 264}},
         40,
         0.75f},
        {"one size", {{200, 200}}, 40, 0.95f},
        {"tall and flat", {{16, 400}, {400, 16}, {60, 60}}, 100, 0.85f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkylinePacker packer(SIDE);
        std::vector<Taken> taken;
        long area = 0;
        for (int round = 0; round < c.rounds; ++round) {
            for (const glm::ivec2& size : c.sizes) {
                const std::optional<glm::ivec2> corner = packer.Take(size);
                // No corner means no room for this size; a smaller one may still fit, so the
                // offers go on.
                if (!corner)
                    continue;
                const Taken next{*corner, size};
                ASSERT_TRUE(glm::all(glm::greaterThanEqual(next.corner, glm::ivec2(0))) &&
                            glm::all(glm::lessThanEqual(next.corner + size, glm::ivec2(SIDE))))
                    << next.corner.x << ", " << next.corner.y;
                for (const Taken& earlier : taken)
                    ASSERT_FALSE(Overlap(next, earlier)) << next.corner.x << ", " << next.corner.y;
                taken.push_back(next);
                area += static_cast<long>(size.x) * size.y;
            }
        }
        // For the single size, 25 squares of 200 x 200 cover 0.954 and 24 cover 0.916, so 0.95
        // asks for the full five by five.
        EXPECT_GE(static_cast<float>(area) / (SIDE * SIDE), c.fill);
    }
    // One pixel too wide must be refused even by an empty square.
    EXPECT_FALSE(SkylinePacker(SIDE).Take({SIDE + 1, 1}));
}

TEST(Atlas, APageAfterTheFirstCanBeDroppedAndPastesItsPicturesAgainForTheNextCopy)
{
    // The first page takes sixteen of these, the second the others.
    std::vector<TextureRegion> regions;
    for (int i = 0; i < 18; ++i) {
        auto picture = std::make_shared<Texture>(200, 200);
        for (int y = 0; y < 200; y += 7)
            picture->SetPixel(i * 10 + 3, y, {1, static_cast<float>(y) / 200, 0.05f * static_cast<float>(i)});
        regions.push_back(Atlas::Add(std::move(picture)));
    }
    const std::shared_ptr<Texture> first = regions.front().texture, second = regions.back().texture;
    ASSERT_NE(first, second);
    ASSERT_EQ(std::ranges::count(regions, first, &TextureRegion::texture), 16);
    ASSERT_EQ(std::ranges::count(regions, second, &TextureRegion::texture), 2);
    EXPECT_FALSE(first->CanRepaste()) << "most screens show the first page";
    ASSERT_TRUE(second->CanRepaste());

    // Taking the list also empties it, so what comes later was put back by the page itself.
    const std::vector<Texture::Pasted> pasted = second->TakePasted();
    ASSERT_EQ(pasted.size(), 2u);
    second->NoteCopied();
    EXPECT_TRUE(second->TakePasted().empty()) << "the first copy has the pictures already";
    // The first note covers the copy that received these pictures. A second one stands for a new
    // copy that lacks them, so they must be handed out again in the same places.
    second->NoteCopied();
    const std::vector<Texture::Pasted> again = second->TakePasted();
    ASSERT_EQ(again.size(), pasted.size());
    for (std::size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].corner, pasted[i].corner);
        EXPECT_TRUE(std::ranges::equal(again[i].picture->Pixels(), pasted[i].picture->Pixels()));
    }
    // Were the two pictures alike, the comparison above couldn't tell them from each other.
    EXPECT_FALSE(std::ranges::equal(again[0].picture->Pixels(), again[1].picture->Pixels()));
}

TEST(Atlas, PadsEachPictureWithItsEdgePixelsRepeated)
{
    constexpr int PADDING = 4;
    for (const glm::ivec2& size : {glm::ivec2(1, 1), {5, 3}, {9, 4}, {37, 20}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        auto picture = std::make_shared<Texture>(size.x, size.y);
        const auto colorAt = [&](int x, int y) {
            // Red gives the column and green the row, so a pixel taken from the wrong place is
            // noticed. The added ones keep the first row and column above zero.
            return Color(static_cast<float>(x + 1) / 64, static_cast<float>(y + 1) / 64,
                         static_cast<float>(size.x) / 64, static_cast<float>((x + y) % 5 + 1) / 5);
        };
        for (int y = 0; y < size.y; ++y)
            for (int x = 0; x < size.x; ++x)
                picture->SetPixel(x, y, colorAt(x, y));
        const TextureRegion region = Atlas::Add(picture);
        const std::vector<Texture::Pasted> pasted = region.texture->TakePasted();
        ASSERT_FALSE(pasted.empty());
        // The picture just added is the last one pasted; others may still wait before it.
        const Texture& padded = *pasted.back().picture;
        // The region starts inside the padding, four pixels in from the pasted corner.
        EXPECT_EQ(Vector2(pasted.back().corner + PADDING) / static_cast<float>(region.texture->Width()),
                  region.uv.Min());
        // The pasted picture may be larger than the padding asks for; the loops below check all of
        // it.
        ASSERT_GE(padded.Width(), size.x + 2 * PADDING);
        ASSERT_GE(padded.Height(), size.y + 2 * PADDING);
        // Clamping gives the nearest edge pixel. With a width of 5, columns 0 to 4 show the
        // picture's column 0, and column 8 and those after it show column 4.
        for (int y = 0; y < padded.Height(); ++y)
            for (int x = 0; x < padded.Width(); ++x)
                ASSERT_EQ(padded.Pixel(x, y).ToVector(),
                          picture->Pixel(std::clamp(x - PADDING, 0, size.x - 1), std::clamp(y - PADDING, 0, size.y - 1))
                              .ToVector())
                    << x << ", " << y;
    }
}

TEST(Atlas, FindsARectangleOfOpaquePixelsAndKeepsItWhereTheRegionLies)
{
    // The distance is taken from the centre of the pixel, hence the half. Pixels outside the shape
    // are half transparent rather than clear, which must not count as opaque either.
    const auto disc = [](int x, int y, float inner) {
        const float distance = glm::distance(Vector2(x, y) + 0.5f, Vector2(32));
        return distance < 30 && distance >= inner ? 1.0f : 0.5f;
    };
    const struct {
        const char* name;
        glm::ivec2 size;
        std::function<float(int, int)> alpha;
        bool isOpaque;
        float covered; ///< The least share of the picture that its rectangle covers; none at 0.
    } cases[] = {
        {"opaque", {40, 40}, [](int, int) { return 1.0f; }, true, 0},
        {"a disc", {64, 64}, [&](int x, int y) { return disc(x, y, 0); }, false, 0.4f},
        {"a ring, whose middle rows have two runs",
         {64, 64},
         [&](int x, int y) { return disc(x, y, 12); },
         false,
         0.1f},
        {"opaque but for a pixel",
         {64, 64},
         [](int x, int y) { return x == 40 && y == 20 ? 0.99f : 1.0f; },
         false,
         0.6f},
        {"opaque but for the last pixel of an odd row",
         {61, 40},
         [](int x, int y) { return x == 60 && y == 39 ? 0.0f : 1.0f; },
         false,
         0.95f},
        {"too small to hide much", {24, 24}, [](int x, int) { return x == 0 ? 0.0f : 1.0f; }, false, 0},
        {"too large for a page", {420, 12}, [](int, int) { return 1.0f; }, false, 0},
    };
    // The shares leave some slack below the best rectangle. A square in the disc of radius 30 has
    // 1800 of 4096 pixels, 0.44. Below the pixel at (40, 20) lie 43 full rows, 0.67. Without its
    // last column the odd picture keeps 2400 of 2440, 0.98.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto picture = std::make_shared<Texture>(c.size.x, c.size.y);
        for (int y = 0; y < c.size.y; ++y)
            for (int x = 0; x < c.size.x; ++x)
                picture->SetPixel(x, y, Color::White.WithAlpha(c.alpha(x, y)));
        const Opacity opacity = Atlas::Measure(picture->Pixels(), c.size);
        EXPECT_EQ(opacity.isOpaque, c.isOpaque);
        const Rect area = opacity.area;
        // A fully opaque picture reports no rectangle here, as its flag says it all. The same goes
        // for pictures too small or too large for one.
        if (c.covered == 0) {
            EXPECT_EQ(area.width * area.height, 0);
        } else {
            EXPECT_GE(area.width * area.height, c.covered * static_cast<float>(c.size.x * c.size.y));
        }
        // An alpha of 0.99 isn't enough: the rectangle may hold nothing but full alpha.
        for (int y = ToInt(area.y); y < ToInt(area.Max().y); ++y)
            for (int x = ToInt(area.x); x < ToInt(area.Max().x); ++x)
                ASSERT_EQ(picture->Pixel(x, y).a, 1) << x << ", " << y;

        const TextureRegion region = Atlas::Add(picture);
        EXPECT_EQ(region.isOpaque, c.isOpaque);
        const auto side = static_cast<float>(region.texture->Width());
        const Rect opaque = region.opaqueUv;
        if (c.isOpaque) {
            EXPECT_TRUE(opaque.Contains(region.uv.Min()) && opaque.Contains(region.uv.Max()))
                << "an opaque picture is opaque into its padding";
        } else if (c.covered > 0) {
            // Texture coordinates times the side of the page are pixels, so the rectangle must lie
            // as far from the region's corner as it did from the picture's.
            EXPECT_EQ((opaque.Min() - region.uv.Min()) * side, area.Min());
            EXPECT_EQ(opaque.Size() * side, area.Size());
        } else {
            EXPECT_EQ(opaque.width * opaque.height, 0);
        }
    }
}

} // namespace
} // namespace engine
