/*
 * Works out an object's rectangle from its place and a cached copy of its parent's rectangle.
 * Changes of place, size, anchors or parent all end in Apply, which writes the local position,
 * recomputes the rectangle and, if that differs, tells the canvas elements and passes it down
 * through FollowParent. The object's local position may also be set from outside, which
 * AnchoredPosition notices by comparing it with the one last applied.
 */
#include "engine/canvas/RectTransform.h"

#include "engine/canvas/CanvasElement.h"

namespace engine {

namespace {

Rect RectOf(const GameObject* object)
{
    const RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr;
    return rect ? rect->GetRect() : Rect();
}

} // namespace

Place Place::At(Vector2 anchor, Vector2 position, Vector2 size)
{
    return {anchor, anchor, Anchor::Center, position, size};
}

Place Place::Fill(Insets margins)
{
    // The centre shifts by half the difference of the margins: 10 on the left and 30 on the right
    // give a position of -10 and a size delta of -40.
    return {.position = Vector2(margins.left - margins.right, margins.bottom - margins.top) / 2.0f,
            .sizeDelta = -Vector2(margins.left + margins.right, margins.bottom + margins.top)};
}

Place Place::Row(float anchorY, float y, float height, float margin)
{
    return {{0, anchorY}, {1, anchorY}, Anchor::Center, {0, y}, {-2 * margin, height}};
}

RectTransform::RectTransform(const Place& place) : _place(place) {}

RectTransform& RectTransform::Of(GameObject& object)
{
    RectTransform* rect = object.GetComponent<RectTransform>();
    return rect ? *rect : object.AddComponent<RectTransform>();
}

Place RectTransform::GetPlace() const
{
    Place place = _place;
    place.position = AnchoredPosition();
    return place;
}

void RectTransform::SetPlace(const Place& place)
{
    _place = place;
    Apply(place.position);
}

Vector2 RectTransform::AnchoredPosition() const
{
    const Vector2 local(Host().LocalPosition());
    // Apply wrote exactly this value, so an equal one means that nobody else has moved the object,
    // and the stored position comes back without rounding. Otherwise it is derived from where the
    // object is now.
    return local == _placedAt ? _place.position : local - AnchorPoint();
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    Apply(position);
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    Place place = GetPlace();
    place.sizeDelta = sizeDelta;
    SetPlace(place);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max)
{
    Place place = GetPlace();
    place.anchorMin = min;
    place.anchorMax = max;
    SetPlace(place);
}

void RectTransform::SetSize(Vector2 size)
{
    // Solves the size formula in Apply for the delta: 150 wide in a parent of 200, with anchors at
    // 0 and 1, needs -50.
    SetSizeDelta(size - _parentRect.Size() * (_place.anchorMax - _place.anchorMin));
}

Rect RectTransform::WorldRect() const
{
    const Bounds box = Bounds{{_rect.Min(), 0}, {_rect.Max(), 0}}.Transformed(Host().LocalToWorld());
    return Rect::FromMinMax(Vector2(box.min), Vector2(box.max));
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const
{
    return Vector2(Host().InverseTransformPoint({screenPoint, Host().Position().z}));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const
{
    // The first test also rules out a rectangle scaled to nothing, in which every point would map to the pivot.
    return WorldRect().Contains(screenPoint) && _rect.Contains(ScreenToLocal(screenPoint));
}

void RectTransform::OnAttach()
{
    WatchTransform();
    _parent = Host().Parent();
    _parentRect = RectOf(_parent);
    Apply(_place.position);
}

void RectTransform::OnHierarchyChanged()
{
    if (_parent.Get() == Host().Parent())
        return;
    // The object has already been given its local position under the new parent.
    _parent = Host().Parent();
    _parentRect = RectOf(_parent);
    // AnchorPoint reads the parent's rectangle, so that has to be replaced first.
    Apply(Vector2(Host().LocalPosition()) - AnchorPoint());
}

void RectTransform::FollowParent(Rect parentRect)
{
    // Must be read before the parent's rectangle changes: for an object moved from outside, it is
    // measured from the old anchor point.
    const Vector2 position = AnchoredPosition();
    _parentRect = parentRect;
    Apply(position);
}

void RectTransform::Apply(Vector2 anchoredPosition)
{
    _place.position = anchoredPosition;
    _placedAt = AnchorPoint() + anchoredPosition;
    if (const Vector3 local = Host().LocalPosition(); Vector2(local) != _placedAt)
        Host().SetLocalPosition({_placedAt, local.z});

    const Vector2 size = _parentRect.Size() * (_place.anchorMax - _place.anchorMin) + _place.sizeDelta;
    const Rect rect{-size.x * _place.pivot.x, -size.y * _place.pivot.y, size.x, size.y};
    // Children depend on this rectangle but not on where the object stands, so a mere move stops
    // here. The new value is stored before anyone is told, so that they read the right size.
    if (std::exchange(_rect, rect) == rect)
        return;
    for (Component* component : Host().Components())
        if (auto* element = dynamic_cast<CanvasElement*>(component))
            element->OnRectChanged();
    for (GameObject* child : Host().Children())
        if (auto* childRect = child->GetComponent<RectTransform>())
            childRect->FollowParent(_rect);
}

Vector2 RectTransform::AnchorPoint() const
{
    return _parentRect.Min() + _parentRect.Size() * glm::mix(_place.anchorMin, _place.anchorMax, _place.pivot);
}

} // namespace engine
