/*
 * Watches the screen once per frame on behalf of all live canvases. Helpers share a static list
 * and one record of the last seen screen; the first in the list compares and raises the events,
 * and when it is destroyed the next takes over.
 */
#include "game/common/CanvasHelper.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"

namespace game {

using engine::Screen;
using engine::ScreenOrientation;

void CanvasHelper::OnCreate()
{
    _helpers.push_back(this);
    // Filled by the first helper and kept by later ones, so a change made while no helper existed
    // is still noticed.
    if (!_lastSeen)
        _lastSeen = {Screen::Orientation(), Screen::Size(), Screen::SafeArea()};
}

void CanvasHelper::OnDestroy()
{
    std::erase(_helpers, this);
}

void CanvasHelper::ApplySafeArea()
{
    if (!_wiring.safeAreaTransform)
        return;
    const engine::Rect safeArea = Screen::SafeArea();
    const engine::Vector2 size = Host().RequireComponent<engine::Canvas>().PixelRect().Size();
    // Anchors are fractions of the canvas: on 1000 by 2000 pixels, a safe area from y 100 to 1900
    // gives 0.05 and 0.95.
    _wiring.safeAreaTransform->SetAnchors(safeArea.Min() / size, safeArea.Max() / size);
}

void CanvasHelper::OnUpdate()
{
    if (_helpers.front() != this)
        return;
    ScreenState& seen = *_lastSeen;

    if (seen.orientation != Screen::Orientation()) {
        seen.orientation = Screen::Orientation();
        // Recorded here too, so that the size check below does not see the rotation as a second
        // change.
        seen.resolution = Screen::Size();
        _isLandscape = seen.orientation == ScreenOrientation::LandscapeLeft ||
                       seen.orientation == ScreenOrientation::LandscapeRight;
        onOrientationChange.Raise();
    }
    if (seen.safeArea != Screen::SafeArea()) {
        seen.safeArea = Screen::SafeArea();
        for (CanvasHelper* helper : _helpers)
            helper->ApplySafeArea();
    }
    if (seen.resolution != Screen::Size()) {
        seen.resolution = Screen::Size();
        _isLandscape = Screen::Width() > Screen::Height();
        onResolutionChange.Raise();
    }
}

} // namespace game
