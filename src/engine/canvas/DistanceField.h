#pragma once

#include "engine/render/Texture.h"

namespace engine {

/// The distance field of a shape, given as one byte of coverage for each pixel. It reaches `spread` pixels to both
/// sides of the shape's edge, and has that much margin all round.
Texture DistanceFieldOf(std::span<const std::uint8_t> coverage, glm::ivec2 size, int spread);

} // namespace engine
