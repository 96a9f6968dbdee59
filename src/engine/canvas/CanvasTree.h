#pragma once

#include "engine/canvas/Canvas.h"

namespace engine {

class Graphic;

/// The shown rectangles of canvases as one list from back to front, each with what it inherits from above. A snapshot:
/// use it before the scene changes.
class CanvasTree {
public:
    static constexpr int NO_MASK = -1;

    struct Node {
        RectTransform* rect = nullptr;
        Graphic* graphic = nullptr; ///< Null unless the object has an enabled one.
        int order = 0;
        int mask = NO_MASK;
        float alpha = 1;
        bool takesPresses = true;
        bool isBand = false; ///< The object has an enabled `OverlayBand`.
    };
    struct Mask {
        const RectTransform* rect = nullptr;
        int outer = NO_MASK;
    };

    void Gather(std::span<Canvas* const> roots);
    static CanvasTree OfScreen();

    std::span<const Node> Nodes() const { return _nodes; }
    const Mask& MaskAt(int index) const { return _masks[static_cast<std::size_t>(index)]; }
    /// The part of a node's box that its masks and the screen leave; it may be of no size.
    Rect VisibleArea(const Node& node) const;
    /// The topmost object that takes presses at a point of the screen.
    GameObject* Raycast(Vector2 screenPoint) const;

private:
    void Visit(GameObject& object, Node inherited);

    std::vector<Node> _nodes;
    std::vector<Mask> _masks;
};

} // namespace engine
