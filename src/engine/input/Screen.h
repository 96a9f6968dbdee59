#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Geometry.h"

namespace engine {

ENGINE_ENUM(ScreenOrientation, Unknown = 0, Portrait = 1, PortraitUpsideDown = 2, LandscapeLeft = 3, LandscapeRight = 4,
            AutoRotation = 5);

/// Distances from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float distance) { return {distance, distance, distance, distance}; }
    bool operator==(const Insets&) const = default;
};

/// The picture that the player sees, in pixels from its bottom left. The window or a playtest sets it.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static Vector2 Size() { return {_width, _height}; }
    /// Each side is at least 1.
    static void SetSize(int width, int height);

    /// Unless one was set: that of a phone whose shorter side is 360 points, at 160 points an inch.
    static float Dpi();
    /// 0 goes back to the default.
    static void SetDpi(float dpi) { _dpi = dpi; }

    /// Portrait, or LandscapeLeft when the screen is wider than high.
    static ScreenOrientation Orientation();

    /// The part that no notch or system bar covers.
    static Rect SafeArea();
    static Insets SafeInsets() { return _insets; }
    static void SetSafeInsets(Insets insets) { _insets = insets; }

private:
    static inline int _width = 540;
    static inline int _height = 960;
    static inline float _dpi = 0;
    static inline Insets _insets;
};

} // namespace engine
