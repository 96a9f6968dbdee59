#pragma once

#include "engine/render/Mesh.h"

namespace engine {

/// The primitives that models are made of, with normals and uvs. Each is centred on the origin with y as its axis,
/// and `size` is its whole extent. `segments` is the number of sides around the axis.
struct Shapes {
    /// `from` and `to` cut it to a band of latitudes, 0 being the bottom and 1 the top; a cut is closed.
    static MeshData Sphere(Vector3 size, int segments = 12, float from = 0, float to = 1);
    static MeshData Capsule(Vector3 size, int segments = 10);
    /// Edges are rounded with the radius `round`, in `steps` bands: 12 triangles when sharp, 44 with one band.
    static MeshData Box(Vector3 size, float round = 0, int steps = 1);
    /// `top` is the upper end's width relative to the lower one's: 0 makes a cone. `round` bevels both rims.
    static MeshData Cylinder(Vector3 size, int segments = 12, float top = 1, float round = 0);
    /// A ring in the xz plane, or `arc` degrees of it centred on +z. `radius` reaches the middle of the tube.
    static MeshData Torus(float radius, float thickness, int segments = 16, int sides = 6, float arc = 360);
    /// Turns a profile of (radius, y) points, listed from the bottom up, about y. Sharp bends stay creases.
    static MeshData Lathe(std::span<const Vector2> profile, int segments = 12);
    /// Gives depth along z to an outline in the xy plane, which may be concave. `round` bevels both faces.
    static MeshData Extrusion(std::span<const Vector2> outline, float depth, float round = 0);
    /// A closed tube through points, given as (x, y, z, radius).
    static MeshData Tube(std::span<const Vector4> path, int segments = 8);
    /// A rectangle in the xz plane, facing up.
    static MeshData Plane(Vector2 size);
    /// A rectangle in the xy plane, facing -z.
    static MeshData Quad(Vector2 size);
};

} // namespace engine
