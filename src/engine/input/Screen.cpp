/*
 * Answers size questions from shared static values, so each result follows the latest size and
 * insets.
 */
#include "engine/input/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height)
{
    _width = std::max(width, 1);
    _height = std::max(height, 1);
}

float Screen::Dpi()
{
    constexpr float PHONE_WIDTH_INCHES = 360.0f / 160.0f;
    return _dpi > 0 ? _dpi : static_cast<float>(std::min(_width, _height)) / PHONE_WIDTH_INCHES;
}

ScreenOrientation Screen::Orientation()
{
    return _width > _height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

Rect Screen::SafeArea()
{
    // Insets that overlap leave an empty area, not a negative one: 300 left and 300 right of 540
    // give width 0.
    const Vector2 min = glm::clamp(Vector2(_insets.left, _insets.bottom), Vector2(), Size());
    return Rect::FromMinMax(min, glm::clamp(Size() - Vector2(_insets.right, _insets.top), min, Size()));
}

} // namespace engine
