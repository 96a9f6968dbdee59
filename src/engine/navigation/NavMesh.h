#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

#include <optional>

namespace engine {

/// The scene's navigation mesh: the union of what its surfaces last built. The areas are "Walkable" (0),
/// "Not Walkable" (1) and "BaseZone" (3); an area mask has bit `1 << area` for each.
class NavMesh {
public:
    static constexpr int ALL_AREAS = -1;

    /// -1 for an unknown name.
    static int GetAreaFromName(std::string_view name);
    /// The nearest point of the mesh within `maxDistance`; straight below or above `point` when that is on the mesh.
    static std::optional<Vector3> SamplePosition(Vector3 point, float maxDistance, int areaMask = ALL_AREAS);
    /// The corners of a path from `from` to `to`, or as near to it as the mesh allows. Empty when off the mesh.
    static std::vector<Vector3> FindPath(Vector3 from, Vector3 to, int areaMask = ALL_AREAS);
    static void RemoveAllData();
};

/// Builds navigation mesh from the enabled, non-trigger colliders on and under its object.
class NavMeshSurface : public Component {
public:
    struct Wiring {
        LayerMask layers = LayerMask::All();
        float agentRadius = 0.5f; ///< How far the mesh keeps from walls and edges.
        float agentHeight = 2.0f;
        float agentClimb = 0.4f;
        float cellSize = 0.25f;
    };
    explicit NavMeshSurface(Wiring wiring) : _wiring(wiring) {}

    /// Takes the colliders as they stand now.
    void BuildNavMesh();
    void RemoveData();

private:
    void OnDestroy() override { RemoveData(); }

    Wiring _wiring;
};

/// Gives the colliders on and under its object an area other than "Walkable". A "Not Walkable" collider blocks its
/// whole footprint.
class NavMeshModifier : public Component {
public:
    explicit NavMeshModifier(std::string_view area) : _area(NavMesh::GetAreaFromName(area)) {}
    int Area() const { return _area; }

private:
    int _area;
};

/// Gives an area to whatever mesh lies inside a box around its object.
class NavMeshModifierVolume : public Component {
public:
    NavMeshModifierVolume(std::string_view area, Vector3 size) : _area(NavMesh::GetAreaFromName(area)), _size(size) {}
    int Area() const { return _area; }
    Vector3 Size() const { return _size; }

private:
    int _area;
    Vector3 _size;
};

} // namespace engine
