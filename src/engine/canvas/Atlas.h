#pragma once

#include "engine/canvas/Sprite.h"

#include <optional>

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

/// The textures that sprites share, so that a screen of them takes one draw call.
class Atlas {
public:
    /// Copies the picture into a page for good. A large one stays a texture of its own.
    static TextureRegion Add(std::shared_ptr<Texture> picture);
    /// Plain white, for images without a sprite.
    static const TextureRegion& White();
};

} // namespace engine
