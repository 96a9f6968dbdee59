#pragma once

#include "engine/canvas/Sprite.h"

#include <functional>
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
    /// Makes the picture and copies it into a page, once for each `name`. A large one keeps its own texture.
    static const TextureRegion& Add(const std::string& name, const std::function<std::shared_ptr<Texture>()>& make);
    /// Plain white, for images without a sprite.
    static const TextureRegion& White();
};

} // namespace engine
