// A GameObject's pose. The world pose is computed on demand and kept until the object or an ancestor moves.

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace engine {

// Guards the three local setters. A value that is not finite is logged with the object's path and
// refused, so the old pose stays and no NaN spreads to the children.
bool GameObject::Accepts(bool isFinite, const char* what) const
{
    if (!isFinite)
        Log::Error("The {} given to \"{}\" is not finite", what, Path());
    return isFinite;
}

void GameObject::SetLocalPosition(Vector3 position)
{
    // An equal value returns without making the subtree stale. NaN compares unequal to everything,
    // so it still reaches the check.
    if (position != _localPosition && Accepts(IsFinite(position), "position")) {
        _localPosition = position;
        MarkStale();
    }
}

void GameObject::SetLocalRotation(Quaternion rotation)
{
    // The dot product sums the squares of all four components, so one NaN or infinity in any of
    // them makes it not finite.
    if (rotation != _localRotation && Accepts(std::isfinite(glm::dot(rotation, rotation)), "rotation")) {
        _localRotation = glm::normalize(rotation);
        MarkStale();
    }
}

void GameObject::SetLocalScale(Vector3 scale)
{
    if (scale != _localScale && Accepts(IsFinite(scale), "scale")) {
        _localScale = scale;
        MarkStale();
    }
}

Quaternion GameObject::Rotation() const
{
    if (_isStale)
        RefreshWorldPose();
    return _rotation;
}

// Under a turned object the scale is measured along its world axes, and any skew is dropped. With
// a parent scaled (2, 1, 1) and a child turned 90 degrees about z, the child's x axis lies on
// world y, so the result is (1, 2, 1).
Vector3 GameObject::WorldScale() const
{
    if (!_parent)
        return _localScale;
    // Without a rotation of its own, the product is exact.
    if (_localRotation == Quaternion())
        return _parent->WorldScale() * _localScale;
    // This comes before the read of _rotation, which is only current once the world pose has been
    // refreshed.
    const Matrix4& matrix = LocalToWorld();
    const glm::mat3 axes = glm::mat3_cast(_rotation);
    return {Dot(axes[0], Vector3(matrix[0])), Dot(axes[1], Vector3(matrix[1])), Dot(axes[2], Vector3(matrix[2]))};
}

void GameObject::SetPosition(Vector3 position)
{
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void GameObject::SetRotation(Quaternion rotation)
{
    // The parent's inverse goes on the left, because a world rotation is the parent's times the
    // local one.
    SetLocalRotation(_parent ? Inverse(_parent->Rotation()) * rotation : rotation);
}

void GameObject::LookAt(Vector3 point, Vector3 up)
{
    if (const Vector3 direction = Normalize(point - Position()); direction != Vec::Zero)
        SetRotation(LookRotation(direction, up));
}

Vector3 GameObject::InverseTransformPoint(Vector3 world) const
{
    InverseTransformPoints({&world, 1});
    return world;
}

void GameObject::InverseTransformPoints(std::span<Vector3> points) const
{
    // The outermost ancestor is undone first, so each level receives points that are already in
    // its parent's space.
    if (_parent)
        _parent->InverseTransformPoints(points);
    // Most ancestors are neither turned nor scaled.
    const bool isTurned = _localRotation != Quaternion(), isScaled = _localScale != Vec::One;
    const Quaternion inverse = Inverse(_localRotation);
    for (Vector3& point : points) {
        point -= _localPosition;
        if (isTurned)
            point = inverse * point;
        // Undoes position, rotation and scale in that order, the reverse of how they are applied.
        // An axis scaled to almost nothing cannot be divided out and gives 0.
        if (isScaled)
            for (int axis = 0; axis < 3; ++axis)
                point[axis] = std::abs(_localScale[axis]) > 1e-9f ? point[axis] / _localScale[axis] : 0;
    }
}

void GameObject::MarkStale()
{
    // A stale object's descendants are stale already, since refreshing a child refreshes its
    // ancestors too. Stopping here makes repeated moves cheap, and watchers hear of only the first
    // move until the pose is read again.
    if (std::exchange(_isStale, true))
        return;
    if (_hasWatchers)
        for (Component* component : _components)
            if (component->_watchesTransform)
                component->OnTransformChanged();
    for (GameObject* child : _children)
        child->MarkStale();
}

void GameObject::RefreshWorldPose() const
{
    _localToWorld = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (_parent) {
        // LocalToWorld brings the parent up to date, which is why the next line can read its
        // _rotation directly.
        _localToWorld = _parent->LocalToWorld() * _localToWorld;
        _rotation = _parent->_rotation * _rotation;
    }
    _isStale = false;
}

} // namespace engine
