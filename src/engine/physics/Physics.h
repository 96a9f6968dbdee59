#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"

#include <optional>

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// Queries over the enabled colliders, triggers included. They see the transforms as they are now and allocate nothing.
class Physics {
public:
    /// The nearest hit. A collider that the ray starts inside is ignored.
    static std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask);
    /// The nearest hit of a moving box. A collider that the box starts inside is ignored.
    static std::optional<RaycastHit> BoxCast(Vector3 center, Vector3 halfExtents, Quaternion rotation,
                                             Vector3 direction, float maxDistance, LayerMask mask);
    /// Writes the overlapping colliders, those nearest to `center` first, and returns how many were written.
    static int OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion rotation, LayerMask mask,
                          std::span<Collider*> results);
    static int OverlapSphere(Vector3 center, float radius, LayerMask mask, std::span<Collider*> results);

    /// Whether contacts are raised between two layers (numbers or an enumeration). At first all are.
    static void SetLayersTouch(auto a, auto b, bool touch)
    {
        SetContactMatrix(static_cast<int>(a), static_cast<int>(b), touch);
    }

private:
    friend class Loop;
    static void SetContactMatrix(int a, int b, bool touch);
    static void RaiseContacts();
};

} // namespace engine
