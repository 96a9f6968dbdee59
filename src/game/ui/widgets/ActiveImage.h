#pragma once

#include "engine/core/Object.h"

#include <memory>
#include <span>

namespace engine {
class Image;
class Sprite;
} // namespace engine

namespace game {

/// An image of a button, with its sprites for a button that can be used and for one that cannot.
struct ActiveImage {
    engine::Ref<engine::Image> icon;
    std::shared_ptr<engine::Sprite> active;
    std::shared_ptr<engine::Sprite> notActive;

    void SetActive(bool isActive) const;
};

void SetImagesActive(std::span<const ActiveImage> images, bool isActive);

} // namespace game
