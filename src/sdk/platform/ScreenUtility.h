/*
 * Declares a query for the screen's margins and a component that watches the screen. Plain code
 * reads the last seen values and subscribes through IScreenOrientationService, while the component
 * refreshes its two cached fields in OnLateUpdate and raises the events on a difference.
 */
#pragma once

// The screen's unsafe margins, and notice of its turning or resizing.

#include "engine/core/Event.h"
#include "engine/input/Screen.h"
#include "engine/scene/Component.h"

namespace sdk {

/// In pixels.
struct Insets {
    // GetScreenInsets fills these by position, so changing their order would swap margins without
    // a compile error.
    int Top = 0, Right = 0, Bottom = 0, Left = 0;

    std::string ToString() const;
};

class ScreenUtility {
public:
    int GetScreenScale() const { return 1; }
    Insets GetScreenInsets() const;
};

class IScreenOrientationService {
public:
    virtual ~IScreenOrientationService() = default;

    engine::Event<engine::ScreenOrientation> OnOrientationChanged;
    /// After OnOrientationChanged, when the device has turned.
    engine::Event<engine::Vector2> OnScreenSizeChanged;

    virtual engine::ScreenOrientation CurrentOrientation() const = 0;
    virtual engine::Vector2 ScreenSize() const = 0;
};

class ScreenOrientationService final : public engine::Component, public IScreenOrientationService {
public:
    engine::ScreenOrientation CurrentOrientation() const override { return _currentOrientation; }
    engine::Vector2 ScreenSize() const override { return _screenSize; }

private:
    void OnLateUpdate() override;

    // Both fields start from the live screen, so the first late update raises nothing unless the
    // screen has changed since construction.
    engine::ScreenOrientation _currentOrientation = engine::Screen::Orientation();
    engine::Vector2 _screenSize = engine::Screen::Size();
};

} // namespace sdk
