/*
 * Derives the margins around the safe area and, in each late update, compares the screen with the
 * values seen last.
 */
#include "sdk/platform/ScreenUtility.h"

#include <fmt/format.h>

namespace sdk {

using engine::Screen;

std::string Insets::ToString() const
{
    return fmt::format("Top: {}, Right: {}, Bottom: {}, Left: {}", Top, Right, Bottom, Left);
}

Insets ScreenUtility::GetScreenInsets() const
{
    const engine::Rect safe = Screen::SafeArea();
    // On a 1080x2400 screen with a safe area from (0, 60) to (1080, 2300), this is (0, 100): Top
    // 100, Right 0, Bottom 60, Left 0.
    const engine::Vector2 beyond = Screen::Size() - safe.Max();
    return {static_cast<int>(beyond.y), static_cast<int>(beyond.x), static_cast<int>(safe.y), static_cast<int>(safe.x)};
}

void ScreenOrientationService::OnLateUpdate()
{
    if (const engine::ScreenOrientation orientation = Screen::Orientation(); orientation != _currentOrientation) {
        OnOrientationChanged.Raise(orientation);
        _currentOrientation = orientation;
    }
    if (Screen::Size() != _screenSize) {
        // Stored before the event, so a handler that reads ScreenSize() gets the size it was
        // passed.
        _screenSize = Screen::Size();
        OnScreenSizeChanged.Raise(_screenSize);
    }
}

} // namespace sdk
