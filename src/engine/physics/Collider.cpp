/*
 * Describes each collider in world space and tells the physics world when that description is out
 * of date. Setters, transform changes and hierarchy changes merely mark the proxy stale; the world
 * calls WorldShape() at its next refresh, so many changes between two queries cost one rebuild.
 * ClosestPoint and WorldBounds build the shape from the present transform instead.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::Shape;

namespace {

float Largest(Vector3 v)
{
    return std::max({v.x, v.y, v.z});
}

} // namespace

Shape Shape::Of(const Collider& collider)
{
    return PhysicsWorld::ShapeOf(collider);
}

void Body::OnEnable()
{
    PhysicsWorld::Get().MarkBodiesStale(Host());
}

void Body::OnDisable()
{
    // While the object stays active its colliders can stay enabled, and they must look further up
    // for a body.
    if (Host().IsActiveInHierarchy())
        PhysicsWorld::Get().MarkBodiesStale(Host());
}

Collider::Collider(Vector3 center) : _proxy(std::make_unique<detail::ColliderProxy>()), _center(center)
{
    _proxy->collider = this;
}

Collider::~Collider() = default;

void Collider::SetCenter(Vector3 center)
{
    _center = center;
    ShapeChanged();
}

Vector3 Collider::ClosestPoint(Vector3 point) const
{
    return WorldShape().ClosestPoint(point);
}

Bounds Collider::WorldBounds() const
{
    return WorldShape().GetBounds();
}

void Collider::ShapeChanged()
{
    PhysicsWorld::Get().MarkStale(*_proxy);
}

void Collider::OnEnable()
{
    PhysicsWorld::Get().Add(*_proxy);
}

void Collider::OnDisable()
{
    PhysicsWorld::Get().Remove(*_proxy);
}

void Collider::OnHierarchyChanged()
{
    // Without this flag a refresh would reread the shape but keep the old body and layer.
    _proxy->isBodyStale = true;
    ShapeChanged();
}

void BoxCollider::SetSize(Vector3 size)
{
    _size = size;
    ShapeChanged();
}

Shape BoxCollider::WorldShape() const
{
    const GameObject& host = Host();
    // A mirroring scale still gives positive half extents: size 2 at scale -3 gives 3.
    return {detail::Box{host.TransformPoint(Center()), glm::mat3_cast(host.Rotation()),
                        glm::abs(_size * host.WorldScale()) / 2.0f}};
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    ShapeChanged();
}

Shape SphereCollider::WorldShape() const
{
    const Vector3 center = Host().TransformPoint(Center());
    return {detail::Capsule{center, center, _radius * Largest(glm::abs(Host().WorldScale()))}};
}

Shape CapsuleCollider::WorldShape() const
{
    const Vector3 scale = glm::abs(Host().WorldScale()), along = glm::abs(_axis);
    // The scale along the axis is masked out. With axis up, radius 0.5, height 2 and scale (1, 3,
    // 2), the radius becomes 1, the core reaches 2 each way and the whole is 6 high. A height
    // below two caps leaves a sphere.
    const float radius = _radius * Largest(scale * (Vec::One - along));
    const Vector3 reach = Host().TransformDirection(along) * std::max(_height * Dot(scale, along) / 2 - radius, 0.0f);
    const Vector3 center = Host().TransformPoint(Center());
    return {detail::Capsule{center - reach, center + reach, radius}};
}

MeshCollider::MeshCollider(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices) : Collider({})
{
    for (const std::uint32_t index : indices) {
        if (index >= vertices.size())
            throw std::out_of_range("A mesh collider's index names no vertex");
        _corners.push_back(vertices[index]);
    }
}

Shape MeshCollider::WorldShape() const
{
    return {detail::Triangles{_corners, Host().LocalToWorld()}};
}

} // namespace engine
