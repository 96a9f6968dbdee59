#pragma once

#include "engine/canvas/Button.h"

namespace engine {

/// What a player could see and tap on the screen canvases, for tests and tools. Works with rendering off.
struct CanvasProbe {
    /// A button, toggle or slider.
    struct Control {
        Ref<Selectable> control;
        std::string name;
        std::string text; ///< The first visible text on it.
        Vector2 position; ///< Screen pixels: a point at which a press reaches it, or else its centre.
        bool isInteractable = false;
        bool isReachable = false; ///< False when something covers it.
    };

    /// The texts that are on the screen and not transparent, without colour tags, from back to front.
    static std::vector<std::string> VisibleTexts();
    /// The controls on the screen, from back to front.
    static std::vector<Control> Controls();
    /// The frontmost control with this object name or text that can be tapped.
    static std::optional<Control> FindTappable(std::string_view nameOrText);
    /// Queues a press and a release on it, which take two steps. False when there is none.
    static bool Tap(std::string_view nameOrText);
};

} // namespace engine
