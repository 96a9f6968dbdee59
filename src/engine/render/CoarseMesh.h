#pragma once

// Cheap stand-ins for meshes that are only ever a few pixels big.

#include "engine/render/Mesh.h"

namespace engine {

class GameObject;

/// The mesh with at most `share` of its triangles, or as near to that as leaves it a shape. Nearby vertices are drawn
/// together on the outermost of them, so the silhouette keeps its size.
MeshData Coarsen(const MeshData& mesh, float share);

/// Gives every mesh renderer under `root` a coarse copy of its mesh. Equal meshes get one copy, and so stay instanced.
void UseCoarseMeshes(GameObject& root);

} // namespace engine
