#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct ColliderProxy;
struct Shape;
} // namespace detail

/// Marks the root of something that moves and touches things; the colliders on and under its object are its own.
/// Two colliders are in contact only when at least one has a body, and not the same one. Queries need no body.
class Body : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A shape that queries find and contacts are raised for, on its object's layer. It follows the object's position,
/// rotation and scale; a scale of zero is legal. Nothing is ever pushed: the game moves its own objects.
class Collider : public Component {
public:
    ~Collider() override;

    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// In the object's local space.
    Vector3 Center() const { return _center; }
    void SetCenter(Vector3 center);

    /// Exact; `point` itself when it is inside.
    Vector3 ClosestPoint(Vector3 point) const;
    Bounds WorldBounds() const;

protected:
    explicit Collider(Vector3 center);
    void ShapeChanged();

private:
    friend class PhysicsWorld;

    virtual detail::Shape WorldShape() const = 0;
    void OnAttach() override { WatchTransform(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override { ShapeChanged(); }
    void OnHierarchyChanged() override;

    std::unique_ptr<detail::ColliderProxy> _proxy;
    Vector3 _center;
    bool _isTrigger = false;
};

class BoxCollider : public Collider {
public:
    /// `size` is the full extent.
    explicit BoxCollider(Vector3 size = Vec::One, Vector3 center = {}) : Collider(center), _size(size) {}

    Vector3 Size() const { return _size; }
    void SetSize(Vector3 size);

private:
    detail::Shape WorldShape() const override;

    Vector3 _size;
};

/// Scaled by the largest of its object's three scales.
class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, Vector3 center = {}) : Collider(center), _radius(radius) {}

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    detail::Shape WorldShape() const override;

    float _radius;
};

class CapsuleCollider : public Collider {
public:
    /// `height` includes both caps; `axis` is one of the object's own: Vec::Right, Vec::Up or Vec::Forward.
    CapsuleCollider(float radius, float height, Vector3 axis = Vec::Up, Vector3 center = {})
        : Collider(center), _radius(radius), _height(height), _axis(axis)
    {}

private:
    detail::Shape WorldShape() const override;

    float _radius;
    float _height;
    Vector3 _axis;
};

/// A hollow surface of a few triangles that seldom moves, such as a ramp. Rays hit only its front (clockwise) faces.
class MeshCollider : public Collider {
public:
    MeshCollider(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices);

private:
    detail::Shape WorldShape() const override;

    std::vector<Vector3> _corners; ///< Three for each triangle.
};

/// A contact between two colliders of which neither is a trigger.
struct Collision {
    Collider& other;
    Vector3 point;
};

} // namespace engine
