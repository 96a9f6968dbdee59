#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The distance field of a shape, given as one byte of coverage for each pixel. It reaches `spread` pixels to both
/// sides of the shape's edge, and has that much margin all round.
Texture DistanceFieldOf(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread);
/// The same field written into `field`, which has a byte for each of its pixels. It makes no texture, so that a worker
/// can draw it.
void DrawDistanceField(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread,
                       std::span<std::uint8_t> field);

} // namespace engine
