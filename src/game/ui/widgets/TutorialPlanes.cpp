/*
 * Slides one hint at a time into view and back out, switching it off once it is out.
 */
#include "game/ui/widgets/TutorialPlanes.h"

#include "game/run/tutorial/TutorialType.h"

#include <stdexcept>

namespace game {

void TutorialPlanes::Show(TutorialType type)
{
    if (type != TutorialType::Snake && type != TutorialType::Blob)
        throw std::out_of_range("type: Wrong tutorial type provided");

    // Completing, not killing, lets a hide still under way run its callback and switch the old
    // plane off before the new one appears.
    _slide.Complete();
    _currentPlane = type == TutorialType::Snake ? _wiring.snakePlane : _wiring.blobPlane;
    _currentPlane->SetActive(true);
    Slide(*_wiring.startRoot, *_wiring.endRoot);
}

void TutorialPlanes::HideCurrent()
{
    if (!_currentPlane)
        return;
    // A show still under way is dropped; the way out starts from the end root regardless.
    _slide.Kill();
    Slide(*_wiring.endRoot, *_wiring.startRoot);
    _slide.OnComplete(_currentPlane, [plane = _currentPlane] { plane->SetActive(false); });
}

void TutorialPlanes::Slide(const engine::GameObject& from, const engine::GameObject& to)
{
    _slide = engine::Tween::LocalMove(*_currentPlane, to.LocalPosition(), _wiring.duration)
                 .From(from.LocalPosition())
                 .SetEase(_wiring.ease);
}

} // namespace game
