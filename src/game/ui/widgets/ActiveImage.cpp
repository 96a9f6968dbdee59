/*
 * Switches button images between their usable and unusable sprites, singly or over a span; an
 * empty span changes nothing.
 */
#include "game/ui/widgets/ActiveImage.h"

#include "engine/canvas/Image.h"

namespace game {

void ActiveImage::SetActive(bool isActive) const
{
    icon->SetSprite(isActive ? active : notActive);
}

void SetImagesActive(std::span<const ActiveImage> images, bool isActive)
{
    for (const ActiveImage& image : images)
        image.SetActive(isActive);
}

} // namespace game
