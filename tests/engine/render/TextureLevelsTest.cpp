/*
 * Compares Premultiply and Halve with plain reference versions that handle one channel at a time,
 * and demands equal bytes. One test premultiplies random pictures of awkward sizes and halves them
 * down to a single pixel; the other goes through each pairing of colour and alpha.
 */
#include "engine/render/TextureLevels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace engine {
namespace {

/// A pixel and a channel at a time, as the device's pictures were once made.
void PlainPremultiply(std::vector<std::uint8_t>& pixels)
{
    // Adding 127 before dividing by 255 rounds to the nearest: 3 at alpha 128 is 384 / 255, about
    // 1.51, and gives 511 / 255 = 2. Alpha itself stays as it is.
    for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[pixel + 3] + 127) / 255);
}

std::vector<std::uint8_t> PlainHalf(const std::vector<std::uint8_t>& pixels, glm::ivec2 size)
{
    // Sides round down but never below 1, so 5 x 3 becomes 2 x 1 and the odd last column and row
    // are left out.
    const glm::ivec2 half = glm::max(size / 2, 1);
    // Along a side of one pixel the step is zero, so the same pixel is read twice instead of one
    // past the end.
    const int right = size.x > 1 ? 4 : 0, up = size.y > 1 ? 4 * size.x : 0;
    std::vector<std::uint8_t> out;
    for (int y = 0; y < half.y; ++y)
        for (int x = 0; x < half.x; ++x)
            for (int channel = 0, in = 8 * (y * size.x + x); channel < 4; ++channel, ++in)
                out.push_back(static_cast<std::uint8_t>(
                    (pixels[in] + pixels[in + right] + pixels[in + up] + pixels[in + up + right] + 2) / 4));
    return out;
}

TEST(TextureLevels, MatchThePlainWayAtEverySizeAndLevel)
{
    std::mt19937 random(7);
    // Edges of one pixel, odd rows and columns, and runs of two pixels with one left over.
    const glm::ivec2 sizes[] = {{1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 5}, {5, 3}, {7, 7}, {64, 1}, {1, 64}, {900, 660}};
    for (const glm::ivec2& size : sizes) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size.x * size.y) * 4);
        // Clear, opaque and half-seen pixels, and every byte value.
        for (std::size_t pixel = 0; pixel < pixels.size(); pixel += 4) {
            for (std::size_t channel = pixel; channel < pixel + 4; ++channel)
                pixels[channel] = static_cast<std::uint8_t>(random());
            // Alpha is 0, 255, 1 or left random, so the extremes turn up often.
            pixels[pixel + 3] = std::array<std::uint8_t, 4>{0, 255, 1, pixels[pixel + 3]}[random() % 4];
        }
        std::vector<std::uint8_t> expected = pixels;
        Premultiply(pixels);
        PlainPremultiply(expected);
        ASSERT_EQ(pixels, expected);

        // Each level is made from the one before, so a rounding difference would carry on
        // downward. A 1 x 1 picture skips the loop.
        for (glm::ivec2 level = size; level != glm::ivec2(1);) {
            // The reference needs the old size, so it runs before Halve returns the new one.
            expected = PlainHalf(expected, level);
            level = Halve(pixels, level);
            // Halve writes the smaller picture to the front of the same buffer, so just that many
            // bytes are compared.
            ASSERT_EQ(std::vector(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(expected.size())),
                      expected)
                << "at " << level.x << " x " << level.y;
        }
    }
}

TEST(TextureLevels, PremultiplyRoundsEveryProductToTheNearest)
{
    // The 65536 pixels pair each colour with each alpha. Green runs the opposite way to red and
    // blue equals alpha, so channels mixed up with each other would show.
    std::vector<std::uint8_t> pixels;
    for (int alpha = 0; alpha < 256; ++alpha)
        for (int colour = 0; colour < 256; ++colour)
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(colour), static_cast<std::uint8_t>(255 - colour),
                                         static_cast<std::uint8_t>(alpha), static_cast<std::uint8_t>(alpha)});
    std::vector<std::uint8_t> expected = pixels;
    Premultiply(pixels);
    PlainPremultiply(expected);
    EXPECT_EQ(pixels, expected);
}

} // namespace
} // namespace engine
