#pragma once

#include "engine/canvas/RectTransform.h"

namespace engine {

/// Base of the components that place the active children of their object. A layout runs late in each step in which
/// its children, their sizes or scales, or its own size have changed.
class LayoutGroup : public Component {
public:
    /// Lays the children out now.
    void Rebuild();
    /// The same for every enabled layout on or below `root`.
    static void RebuildTree(GameObject& root);

protected:
    virtual void Arrange(RectTransform& own, std::span<RectTransform* const> children) = 0;
    void SetDirty() { _fingerprint = 0; }
    /// Puts the centre of a child at `center`, measured from the parent's top left.
    static void PlaceChild(RectTransform& child, Vector2 center);

private:
    friend class Canvas;
    static void RebuildChanged();

    void OnAttach() override { RectTransform::Of(Host()); }
    void OnEnable() override;
    std::size_t Survey();

    std::vector<RectTransform*> _children; ///< Valid only just after a survey.
    std::size_t _fingerprint = 0;
};

/// Lines its children up, each at its own size and scale.
class LinearLayout : public LayoutGroup {
public:
    struct Wiring {
        float spacing = 0;
        Vector2 alignment = Anchor::Center;
        Insets padding;
        bool stretchesChildren = false; ///< Across the line. In a column a wrapping text then gets the height it needs.
        bool fitsContent = false;       ///< Its own length along the line follows the children's.
    };

    void SetSpacing(float spacing);

protected:
    LinearLayout(int axis, Wiring wiring) : _wiring(wiring), _axis(axis) {}

private:
    void Arrange(RectTransform& own, std::span<RectTransform* const> children) override;

    Wiring _wiring;
    int _axis;
};

/// From left to right.
class RowLayout final : public LinearLayout {
public:
    explicit RowLayout(Wiring wiring) : LinearLayout(0, wiring) {}
};

/// From top to bottom.
class ColumnLayout final : public LinearLayout {
public:
    explicit ColumnLayout(Wiring wiring) : LinearLayout(1, wiring) {}
};

/// Gives its children one size and fills rows with them, from the top left.
class GridLayout final : public LayoutGroup {
public:
    struct Wiring {
        Vector2 cellSize{100, 100};
        Vector2 spacing;
        int columns = 0;                 ///< 0: as many as fit.
        Vector2 alignment = Anchor::Top; ///< Of the whole block of cells.
    };
    explicit GridLayout(Wiring wiring) : _wiring(wiring) {}

    void SetCellSize(Vector2 size);

private:
    void Arrange(RectTransform& own, std::span<RectTransform* const> children) override;

    Wiring _wiring;
};

} // namespace engine
