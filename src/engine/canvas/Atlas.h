#pragma once

#include "engine/canvas/Sprite.h"

#include <optional>
#include <span>

namespace engine {

/// Hands out rectangles of a square, in rows, and never takes one back.
class ShelfPacker {
public:
    explicit ShelfPacker(int side) : _side(side) {}

    /// The bottom-left corner, or nothing when there is no room.
    std::optional<glm::ivec2> Take(glm::ivec2 size);

private:
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    int _side;
    std::vector<Shelf> _shelves;
};

/// Hands out rectangles of a square, each where its top stays lowest, and never takes one back. Pictures of mixed
/// heights fill it far better than rows do.
class SkylinePacker {
public:
    explicit SkylinePacker(int side) : _side(side), _skyline{{0, 0, side}} {}

    /// The bottom-left corner, or nothing when there is no room.
    std::optional<glm::ivec2> Take(glm::ivec2 size);

private:
    /// A stretch of the square's width, filled up to `y`.
    struct Span {
        int x = 0, y = 0, width = 0;
    };

    int _side;
    std::vector<Span> _skyline; ///< Left to right, over the whole side.
};

/// Where a picture lets nothing through, found from its pixels alone, so that it can be found away from the main
/// thread.
struct Opacity {
    bool isOpaque = false; ///< No pixel lets anything through.
    /// A large rectangle of opaque pixels, in pixels from the picture's first row; empty when there is none, or when
    /// the picture is opaque or too small to hide much.
    Rect area{0, 0, 0, 0};
};

/// The textures that sprites share, so that a screen of them takes one draw call.
class Atlas {
public:
    /// What Add would find of a picture of `size` with these pixels, four bytes each from the bottom row up, and it
    /// takes that in place of looking again. Reads every pixel.
    static Opacity Measure(std::span<const std::uint8_t> pixels, glm::ivec2 size);
    /// Copies the picture into a page. A large one stays a texture of its own. The device may drop a page but the
    /// first while no screen shows it, and the page keeps the picture to paste it again.
    static TextureRegion Add(std::shared_ptr<Texture> picture, const std::optional<Opacity>& opacity = std::nullopt);
    /// Plain white, for images without a sprite.
    static const TextureRegion& White();
};

} // namespace engine
