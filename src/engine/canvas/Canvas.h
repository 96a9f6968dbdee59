#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Event.h"

namespace engine {

class CanvasContent;
struct CanvasPicture;

enum class CanvasSpace {
    Screen, ///< Covers the screen, over the scene; its object's position, scale and size are set for it.
    World,  ///< Lies in the scene, facing -z, and takes no presses.
};

/// Draws the graphics below it in hierarchy order. A canvas inside another hides its part while it is disabled, and
/// can lift it to another sorting order.
class Canvas final : public CanvasElement {
public:
    explicit Canvas(CanvasSpace space = CanvasSpace::Screen);
    ~Canvas() override;

    bool IsRoot() const { return RootCanvas() == this; }
    CanvasSpace Space() const { return RootCanvas()->_space; }

    /// Higher orders lie on top; equal ones keep their hierarchy order. A nested canvas has its parent's until set.
    int SortingOrder() const;
    void SetSortingOrder(int order) { Assign(_sortingOrder, std::optional(order)); }

    /// For a world canvas: whether it fades near the screen's `OverlayBand`s, as a label does. Pictures that lie on
    /// the ground, where the screen's boxes hide them anyway, keep their look. On by default.
    bool FadesUnderBands() const { return _fadesUnderBands; }
    void SetFadesUnderBands(bool fades) { _fadesUnderBands = fades; }

    /// Screen pixels for each canvas unit.
    float ScaleFactor() const { return RootCanvas()->_scaleFactor; }
    /// The screen, in pixels.
    Rect PixelRect() const { return {0, 0, Screen::Size().x, Screen::Size().y}; }

    /// Raised once for each picture, before the canvases are drawn.
    static Event<>& OnWillRender();
    /// Everything that the canvases show now, for the renderer. It lasts until the next call.
    static CanvasPicture BuildPicture();
    /// Fits the screen canvases to the screen and runs the layouts that are due, as each step does.
    static void UpdateAll();
    /// Replaces `roots` with the enabled root canvases of one space, in the order of enabling.
    static void CollectRoots(CanvasSpace space, std::vector<Canvas*>& roots);

    /// What the canvas shows now; rebuilt only after a change. For a root canvas.
    const CanvasContent& Content();

private:
    friend class CanvasElement;
    friend class CanvasScaler;

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;
    void FitToScreen();

    CanvasSpace _space;
    std::optional<int> _sortingOrder;
    float _scaleFactor = 1;
    bool _isDirty = true;
    bool _fadesUnderBands = true;
    std::unique_ptr<CanvasContent> _content;
};

/// Sets the size of a screen canvas's unit. By default the canvas is 1080 units wide, or 1920 high on a screen too
/// squat for that.
class CanvasScaler final : public Component {
public:
    static constexpr Vector2 REFERENCE_SIZE{1080, 1920};

    /// From now on a unit is this many pixels, whatever the screen's size.
    void SetConstantPixelSize(float scaleFactor);
    float ScaleFactor() const;

private:
    void OnAttach() override { Refit(); }
    void Refit();

    std::optional<float> _constantFactor;
};

} // namespace engine
