#pragma once

#include "engine/input/Screen.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// Points of a rectangle, as fractions of its size from the bottom left: anchors, pivots and alignments.
struct Anchor {
    static constexpr Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
    static constexpr Vector2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
    static constexpr Vector2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
};

/// Where a rectangle lies in its parent's, in canvas units. The default fills the parent.
struct Place {
    Vector2 anchorMin = Anchor::BottomLeft;
    Vector2 anchorMax = Anchor::TopRight;
    Vector2 pivot = Anchor::Center;
    Vector2 position;  ///< Of the pivot, from the same point of the anchors' rectangle.
    Vector2 sizeDelta; ///< The size, less that of the anchors' rectangle.

    /// A fixed size, with its centre at `position` from one point of the parent.
    static Place At(Vector2 anchor, Vector2 position, Vector2 size);
    static Place Centered(Vector2 size, Vector2 position = {}) { return At(Anchor::Center, position, size); }
    static Place Fill(Insets margins = {});
    /// Spans the parent's width, less `margin` on each side, with its centre `y` above the parent's `anchorY`.
    static Place Row(float anchorY, float y, float height, float margin = 0);
    /// Keeps `position`, which then places the new pivot.
    Place WithPivot(Vector2 newPivot) const { return {anchorMin, anchorMax, newPivot, position, sizeDelta}; }
};

/// Gives an object a rectangle that follows its parent's. The object's own position is the pivot's, so anchored, local
/// and world positions can be mixed freely. On a screen canvas, world positions are screen pixels.
class RectTransform final : public Component {
public:
    explicit RectTransform(const Place& place = {});

    /// The object's rectangle; one that fills the parent is added when it has none.
    static RectTransform& Of(GameObject& object);

    Place GetPlace() const;
    void SetPlace(const Place& place);

    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    Vector2 SizeDelta() const { return _place.sizeDelta; }
    void SetSizeDelta(Vector2 sizeDelta);
    // These keep the anchored position and the size delta.
    Vector2 AnchorMin() const { return _place.anchorMin; }
    Vector2 AnchorMax() const { return _place.anchorMax; }
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return _place.pivot; }

    /// In the object's own space, whose origin is the pivot.
    Rect GetRect() const { return _rect; }
    Vector2 Size() const { return _rect.Size(); }
    /// Changes the size delta so as to reach this size with the present anchors.
    void SetSize(Vector2 size);

    /// The upright box around the rectangle in world x and y.
    Rect WorldRect() const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

private:
    void OnAttach() override;
    void OnHierarchyChanged() override;
    void FollowParent(Rect parentRect);
    void Apply(Vector2 anchoredPosition);
    Vector2 AnchorPoint() const;

    Place _place;
    Rect _parentRect;
    Rect _rect;
    Vector2 _placedAt; ///< The local position that `_place.position` stands for; any other was set from outside.
    Ref<GameObject> _parent;
};

} // namespace engine
