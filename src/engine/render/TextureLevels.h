#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <span>

namespace engine {

/// What the device is given of an Rgba picture: its colour multiplied by its alpha, and each smaller level of detail.
/// Both work a few pixels at a time, since a screen's first picture may hand the device megabytes of them.

/// Multiplies each pixel's colour by its alpha, rounded to the nearest.
void Premultiply(std::span<std::uint8_t> pixels);

/// Turns the pixels into their next level of detail, in place, and returns its size: each pixel the rounded mean of a
/// square of four, or of a pair where the picture is one pixel wide or high. An odd last row or column is dropped.
glm::ivec2 Halve(std::span<std::uint8_t> pixels, glm::ivec2 size);

} // namespace engine
