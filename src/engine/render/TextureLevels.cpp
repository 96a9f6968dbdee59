/*
 * Prepares Rgba bytes for the device on the CPU, two pixels at a time in eight 16-bit lanes, with
 * plain loops for what is left over. Premultiply runs before Halve, as in Upload, so that the
 * means weigh colours by their alpha and clear pixels do not tint their neighbours. Both overwrite
 * their input and need four bytes a pixel, in rows without padding.
 */
#include "engine/render/TextureLevels.h"

#include <glm/common.hpp>

#include <cstring>

namespace engine {

namespace {

/// Two pixels' channels, widened so that sums and products fit.
using Channels = std::uint16_t __attribute__((vector_size(8 * sizeof(std::uint16_t))));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

Channels Load(const std::uint8_t* bytes)
{
    Bytes loaded;
    std::memcpy(&loaded, bytes, sizeof loaded);
    return __builtin_convertvector(loaded, Channels);
}

// Keeps just the low byte of each lane, so the values must already be at most 255.
void Store(std::uint8_t* bytes, Channels channels)
{
    const auto narrowed = __builtin_convertvector(channels, Bytes);
    std::memcpy(bytes, &narrowed, sizeof narrowed);
}

std::uint8_t Mean(int a, int b, int c, int d)
{
    return static_cast<std::uint8_t>((a + b + c + d + 2) / 4);
}

} // namespace

void Premultiply(std::span<std::uint8_t> pixels)
{
    constexpr Channels IS_ALPHA{0, 0, 0, 0xFFFF, 0, 0, 0, 0xFFFF};
    std::size_t pixel = 0;
    for (; pixel + sizeof(Bytes) <= pixels.size(); pixel += sizeof(Bytes)) {
        const Channels channels = Load(&pixels[pixel]);
        // Alpha is multiplied by 255, and so comes out as it was.
        const Channels alpha = (__builtin_shufflevector(channels, channels, 3, 3, 3, 3, 7, 7, 7, 7) & ~IS_ALPHA) |
                               ((Channels{} + 255) & IS_ALPHA);
        // The product and its rounding reach at most 65152, where (x + 1 + x / 256) / 256 equals x / 255.
        const Channels product = channels * alpha + 127;
        // For 200 at alpha 128 the product is 25727; adding 1 and 100 gives 25828, which shifts
        // down to 100, the rounded 25600 / 255.
        Store(&pixels[pixel], (product + 1 + (product >> 8)) >> 8);
    }
    for (; pixel < pixels.size(); pixel += 4)
        for (std::size_t channel = pixel; channel < pixel + 3; ++channel)
            pixels[channel] = static_cast<std::uint8_t>((pixels[channel] * pixels[pixel + 3] + 127) / 255);
}

glm::ivec2 Halve(std::span<std::uint8_t> pixels, glm::ivec2 size)
{
    const glm::ivec2 half = glm::max(size / 2, 1);
    // A zero offset counts a pixel twice where it has no neighbour: in a picture one pixel wide,
    // 10 and 13 give (10 + 10 + 13 + 13 + 2) / 4 = 12.
    const std::size_t right = size.x > 1 ? 4 : 0, up = size.y > 1 ? 4 * static_cast<std::size_t>(size.x) : 0;
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < half.y; ++y) {
        // Each output row is written over input rows already read.
        const std::uint8_t* in = &pixels[8 * static_cast<std::size_t>(y) * size.x];
        int x = 0;
        if (right > 0) {
            for (; x + 2 <= half.x; x += 2, in += 16, out += 8) {
                const Channels first = Load(in) + Load(in + up), second = Load(in + 8) + Load(in + up + 8);
                // Pairs input pixels 0 and 2 with 1 and 3, so that one addition completes both
                // squares.
                const Channels lefts = __builtin_shufflevector(first, second, 0, 1, 2, 3, 8, 9, 10, 11);
                const Channels rights = __builtin_shufflevector(first, second, 4, 5, 6, 7, 12, 13, 14, 15);
                Store(out, (lefts + rights + 2) >> 2);
            }
        }
        // Takes the last pixel of a row whose halved width is odd.
        for (; x < half.x; ++x, in += 8)
            for (std::size_t channel = 0; channel < 4; ++channel)
                *out++ = Mean(in[channel], in[channel + right], in[channel + up], in[channel + up + right]);
    }
    return half;
}

} // namespace engine
