/*
 * Polls the button each frame and swaps the images only when its usability has changed.
 */
#include "game/ui/widgets/UIButtonInactiveSpriteSwapper.h"

#include "engine/canvas/Button.h"

namespace game {

void UIButtonInactiveSpriteSwapper::OnCreate()
{
    _button = Host().RequireComponent<engine::Button>();
    // Recorded here so that the first update does not count as a change.
    _wasInteractable = _button->IsInteractable();
}

void UIButtonInactiveSpriteSwapper::OnUpdate()
{
    const bool isInteractable = _button->IsInteractable();
    if (std::exchange(_wasInteractable, isInteractable) != isInteractable)
        SetImagesActive(_wiring.activeImages, isInteractable);
}

} // namespace game
