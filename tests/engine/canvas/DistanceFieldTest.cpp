/*
 * Compares the distance field that the canvas uses with one measured by brute force, byte for
 * byte. PlainField traces the edge of the shape cell by cell and takes the nearest segment for
 * each pixel; ExpectPlainField runs both on the same coverage and reports the first difference.
 * One test feeds it glyphs drawn by FreeType, the other made-up shapes chosen for their edges,
 * spreads and ambiguous cells.
 */
#include "engine/canvas/DistanceField.h"

#include "engine/assets/Assets.h"
#include "engine/math/Math.h"

#include <freetype/freetype.h>
#include <gtest/gtest.h>

#include <random>

namespace engine {
namespace {

/// The field measured the plain way: every segment of the edge against every pixel within the spread of its cell.
std::vector<std::uint8_t> PlainField(std::span<const std::uint8_t> coverage, glm::ivec2 shapeSize, int spread)
{
    const glm::ivec2 size = shapeSize + 2 * spread;
    // Distances are kept squared until the end. Starting at the square of the spread caps them, so
    // a pixel that no segment reaches counts as a full spread away.
    std::vector<float> sqrDistances(static_cast<std::size_t>(size.x * size.y), static_cast<float>(spread * spread));
    // Says how far a pixel is above half coverage. Coverage is a whole number, so the result is
    // never 0 and each pixel is clearly inside (128 and up) or outside. Pixels in the margin count
    // as uncovered.
    const auto excess = [&](glm::ivec2 pixel) {
        pixel -= spread;
        const bool isOnShape = pixel.x >= 0 && pixel.y >= 0 && pixel.x < shapeSize.x && pixel.y < shapeSize.y;
        return static_cast<float>(isOnShape ? coverage[pixel.y * shapeSize.x + pixel.x] : 0) - 127.5f;
    };
    const auto measure = [&](glm::ivec2 cell, Vector2 from, Vector2 to) {
        const Vector2 along = to - from;
        // Dividing by the squared length makes the dot product below the share of the way along
        // the segment. The lower bound avoids a division by zero when both ends coincide.
        const Vector2 toShare = along / std::max(SqrLength(along), 1e-9f);
        // The range lies evenly about the cell: with a spread of 1 it is just the cell's own four
        // corners.
        for (int y = cell.y + 1 - spread; y <= cell.y + spread; ++y) {
            for (int x = cell.x + 1 - spread; x <= cell.x + spread; ++x) {
                const Vector2 offset = Vector2(x, y) - from;
                float& nearest = sqrDistances[y * size.x + x];
                nearest = std::min(nearest, SqrLength(offset - along * Clamp01(glm::dot(offset, toShare))));
            }
        }
    };
    // These are the cells with at least one corner on the shape. The first starts at spread - 1
    // and the last at size - spread - 1, so measure writes from 0 to size - 1 and needs no check
    // of its bounds.
    for (int y = spread - 1; y < size.y - spread; ++y) {
        for (int x = spread - 1; x < size.x - spread; ++x) {
            const glm::ivec2 low(x, y);
            // The corners go round the cell, so that neighbours in the list share a side.
            const std::array corners{low, low + glm::ivec2(1, 0), low + 1, low + glm::ivec2(0, 1)};
            std::optional<Vector2> entry;
            for (std::size_t side = 0; side < corners.size(); ++side) {
                const glm::ivec2 &from = corners[side], &to = corners[(side + 1) % corners.size()];
                // Equal signs mean that the edge doesn't cross this side.
                if (excess(from) * excess(to) > 0)
                    continue;
                // Between a covered 200 and an uncovered 0 the edge lies 72.5 / (72.5 + 127.5) =
                // 0.3625 of the way along.
                const Vector2 crossing = Lerp(Vector2(from), Vector2(to), excess(from) / (excess(from) - excess(to)));
                if (entry)
                    measure(low, *entry, crossing);
                // Crossings pair up into segments. A saddle, with opposite corners alike, has four
                // and so gives two segments, in the order of the sides from the low corner.
                entry = entry ? std::nullopt : std::optional(crossing);
            }
        }
    }
    std::vector<std::uint8_t> bytes;
    for (int at = 0; at < size.x * size.y; ++at) {
        const float share = std::sqrt(sqrDistances[at]) / static_cast<float>(spread);
        const float side = Sign(excess({at % size.x, at / size.x}));
        // The edge lies at 128, half a spread inside gives 192 and half a spread outside 64. A
        // full spread inside would be 256, hence the cap. The cast drops the fraction, which
        // matters for equal bytes.
        bytes.push_back(static_cast<std::uint8_t>(std::min(128 + 128 * share * side, 255.0f)));
    }
    return bytes;
}

void ExpectPlainField(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread, const std::string& name)
{
    const Texture field = DistanceFieldOf(coverage, size, spread);
    ASSERT_EQ(field.Size(), Vector2(size + 2 * spread)) << name;
    const std::vector<std::uint8_t> plain = PlainField(coverage, size, spread);
    const std::span<const std::uint8_t> pixels = field.Pixels();
    // The search below reads as many plain bytes as there are pixels, so the counts must agree
    // first.
    ASSERT_EQ(pixels.size(), plain.size()) << name;
    const auto [at, plainAt] = std::mismatch(pixels.begin(), pixels.end(), plain.begin());
    EXPECT_EQ(at, pixels.end()) << name << ": first differs at " << (at - pixels.begin());
}

TEST(DistanceField, IsTheSameByteForByteAsThePlainMeasureOnEveryGlyphOfTheFont)
{
    // FreeType reads the font from this string without copying it, so the string must outlive the
    // face.
    const std::string file = Assets::ReadFile("Fonts/Quicksand-Bold", ".ttf");
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    ASSERT_EQ(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                                 static_cast<FT_Long>(file.size()), 0, &face),
              0);
    // The game's size and spread, and a small size with a narrow spread.
    for (const auto& [emPixels, spread] : {std::pair(64, 16), std::pair(21, 5)}) {
        ASSERT_EQ(FT_Set_Pixel_Sizes(face, 0, emPixels), 0);
        int drawn = 0;
        for (char32_t character : std::u32string(U"AaBbGgMmOoQqRrSsWw@&%0123456789?!éßñ€")) {
            ASSERT_EQ(FT_Load_Char(face, character, FT_LOAD_NO_HINTING), 0);
            ASSERT_EQ(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL), 0);
            const FT_Bitmap& bitmap = face->glyph->bitmap;
            std::vector<std::uint8_t> coverage;
            // Rows are copied one at a time because the pitch may be larger than the width.
            for (unsigned row = 0; row < bitmap.rows; ++row)
                std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, std::back_inserter(coverage));
            drawn += bitmap.width > 0;
            ExpectPlainField(coverage, glm::ivec2(bitmap.width, bitmap.rows), spread,
                             fmt::format("U+{:04X} at {}", static_cast<unsigned>(character), emPixels));
        }
        // Of the 37 characters more than 30 must leave pixels, or the comparison would pass on
        // empty bitmaps.
        EXPECT_GT(drawn, 30);
    }
    // Closing the library also frees its face.
    FT_Done_FreeType(library);
}

TEST(DistanceField, IsTheSameByteForByteAsThePlainMeasureOnShapesThatReachItsEdgesAndCrossInSaddles)
{
    // The seed is fixed so that a failure can be repeated. The noise is drawn in the order of the
    // list, so a noise case put in earlier changes those after it.
    std::mt19937 random(15);
    const auto noise = [&](glm::ivec2 size, int low, int high) {
        std::uniform_int_distribution<int> value(low, high);
        std::vector<std::uint8_t> coverage;
        for (int at = 0; at < size.x * size.y; ++at)
            coverage.push_back(static_cast<std::uint8_t>(value(random)));
        return coverage;
    };
    const auto ring = [](glm::ivec2 size, float inner, float outer) {
        std::vector<std::uint8_t> coverage;
        for (int at = 0; at < size.x * size.y; ++at) {
            const float radius = Length(Vector2(at % size.x, at / size.x) - Vector2(size - 1) / 2.0f);
            // Gives the ring soft borders one pixel wide: coverage is half where the radius equals
            // inner or outer, and full half a pixel further in.
            coverage.push_back(
                static_cast<std::uint8_t>(255 * Clamp01(std::min(radius - inner, outer - radius) + 0.5f)));
        }
        return coverage;
    };
    struct Case {
        std::string name;
        glm::ivec2 size;
        int spread;
        std::vector<std::uint8_t> coverage;
    };
    // A blank shape has no edge, so all its bytes are 0. The shape covered to its edges has them
    // in the margin, half way between 255 and 0.
    const std::vector<Case> cases{
        {"noise around half, a saddle in many cells", {37, 23}, 16, noise({37, 23}, 100, 155)},
        {"noise of all values, odd spread", {19, 41}, 7, noise({19, 41}, 0, 255)},
        {"checkerboard",
         {16, 16},
         3,
         [] {
             // Inside the board, every cell has two covered corners opposite each other, which
             // makes it a saddle.
             std::vector<std::uint8_t> coverage;
             for (int at = 0; at < 16 * 16; ++at)
                 coverage.push_back((at % 16 + at / 16) % 2 != 0 ? 255 : 0);
             return coverage;
         }()},
        {"covered to its edges", {9, 5}, 4, std::vector<std::uint8_t>(45, 255)},
        {"blank", {6, 7}, 4, std::vector<std::uint8_t>(42, 0)},
        {"one pixel", {1, 1}, 16, {200}},
        {"ring wider than the spread", {61, 58}, 5, ring({61, 58}, 9.3f, 27.6f)},
        {"thin ring", {45, 45}, 16, ring({45, 45}, 15.0f, 16.2f)},
        {"spread of one", {12, 12}, 1, ring({12, 12}, 2.0f, 5.0f)},
    };
    for (const Case& shape : cases)
        ExpectPlainField(shape.coverage, shape.size, shape.spread, shape.name);
}

} // namespace
} // namespace engine
