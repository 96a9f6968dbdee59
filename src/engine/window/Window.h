#pragma once

#include "engine/render/Graphics.h"

namespace engine {

/// The surface that the game is drawn on: a window on the desktop, or an offscreen one. It feeds Screen, Input and
/// Application. The picture is portrait; in a wider window it is centred. The main loop is:
///
///     while (!Application::IsQuitRequested()) {
///         window.PumpEvents();
///         for (int steps = window.WaitForSteps(); steps > 0; --steps)
///             Loop::Step();
///         window.Draw();
///         window.Present();
///     }
class Window {
public:
    struct Options {
        std::string title;
        int width = 540; ///< A real window shrinks to fit the display.
        int height = 960;
        bool isOffscreen = false; ///< Needs no display, takes no input, and the picture has exactly this size.
        std::shared_ptr<const Texture> icon; ///< An RGBA picture for the window's title bar and task bar, or none.
    };

    /// Throws std::runtime_error, with a message for the player, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();

    /// Passes on the pointer, keys, size, focus, pause (minimised) and quit (also SIGINT and SIGTERM).
    void PumpEvents();
    /// Sleeps until the next picture is due and returns how many steps to take before it: 0 while paused, and never
    /// more than a few. Time spent paused goes to Loop::AddPausedTime.
    int WaitForSteps();

    /// Draws the scene and the canvases. Offscreen it returns when the picture is complete, so it can be timed.
    PictureStats Draw();
    void Present();

    /// The picture last drawn. `Picture().SavePng(file)` is a screenshot.
    Texture Picture();
    Graphics& GetGraphics();

private:
    struct Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace engine
