/*
 * Answers casts and overlap queries in two steps: PhysicsWorld::Search picks the colliders whose
 * bounds meet the query, then the exact shape test decides. The search brings the tree up to date
 * first and hands out a buffer that the next search overwrites, so Overlap filters and sorts it in
 * place and copies the collider pointers out. A ray is a box cast of zero size.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

using detail::Shape;
using Proxy = PhysicsWorld::Proxy;

namespace {

/// Stands in for an endless cast.
constexpr float LONGEST_CAST = 1e5f;

int Overlap(const Shape& shape, Vector3 center, LayerMask mask, std::span<Collider*> results)
{
    std::span<Proxy*> found = PhysicsWorld::Get().Search(shape.GetBounds(), mask);
    const auto missed = std::ranges::remove_if(found, [&](Proxy* proxy) { return !shape.Overlaps(proxy->shape); });
    // remove_if returns the tail of rejected entries; the kept ones stand in front of it.
    found = found.first(found.size() - missed.size());
    std::ranges::sort(found, {}, [&](Proxy* proxy) {
        // A collider that contains the center has distance 0. The serial settles ties, so the
        // order does not hang on the tree.
        return std::pair(SqrLength(proxy->shape.ClosestPoint(center) - center), proxy->serial);
    });

    const std::size_t count = std::min(found.size(), results.size());
    std::ranges::transform(found.first(count), results.begin(), &Proxy::collider);
    return static_cast<int>(count);
}

} // namespace

std::optional<RaycastHit> Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask)
{
    std::optional<RaycastHit> hit = BoxCast(origin, Vec::Zero, {}, direction, maxDistance, mask);
    // BoxCast reports the target's point closest to the box center at impact; a ray wants the
    // point on its own line.
    if (hit)
        hit->point = origin + Normalize(direction) * hit->distance;
    return hit;
}

std::optional<RaycastHit> Physics::BoxCast(Vector3 center, Vector3 halfExtents, Quaternion rotation, Vector3 direction,
                                           float maxDistance, LayerMask mask)
{
    direction = Normalize(direction);
    // An infinite distance times a zero component of the direction would be NaN.
    maxDistance = std::min(maxDistance, LONGEST_CAST);
    const detail::Box box{center, glm::mat3_cast(rotation), glm::abs(halfExtents)};
    const Bounds start = Shape{box}.GetBounds();
    const Vector3 travel = direction * maxDistance;
    // Covers the box over its whole way: travel (3, -2, 0) lowers min by 2 in y and raises max by
    // 3 in x.
    const Bounds swept{start.min + glm::min(travel, 0.0f) - 1e-4f, start.max + glm::max(travel, 0.0f) + 1e-4f};

    const Proxy* nearest = nullptr;
    detail::SweepHit first;
    for (const Proxy* proxy : PhysicsWorld::Get().Search(swept, mask)) {
        const std::optional<detail::SweepHit> hit = proxy->shape.Sweep(box, direction, maxDistance);
        // Equal distances go to the lower serial, the collider enabled earlier.
        if (hit && (!nearest || std::pair(hit->distance, proxy->serial) < std::pair(first.distance, nearest->serial))) {
            nearest = proxy;
            first = *hit;
        }
    }
    if (!nearest)
        return std::nullopt;
    return RaycastHit{nearest->collider, nearest->shape.ClosestPoint(center + direction * first.distance), first.normal,
                      first.distance};
}

int Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                        std::span<Collider*> results)
{
    return Overlap({detail::Box{center, glm::mat3_cast(rotation), glm::abs(halfExtents)}}, center, mask, results);
}

int Physics::OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<Collider*> results)
{
    return Overlap({detail::Capsule{center, center, radius}}, center, mask, results);
}

void Physics::SetContactMatrix(int a, int b, bool touch)
{
    PhysicsWorld::Get().SetLayersTouch(a, b, touch);
}

void Physics::RaiseContacts()
{
    PhysicsWorld::Get().RaiseContacts();
}

} // namespace engine
