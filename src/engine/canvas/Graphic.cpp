/*
 * Collects triangles for a graphic and caches them: a change only marks the mesh dirty, and the
 * next GetMesh rebuilds it.
 */
#include "engine/canvas/Graphic.h"

namespace engine {

void GraphicMesh::AddQuad(Rect area, Rect uv, Color color)
{
    // Indices count from the vertices already there: a second quad uses 4, 5, 6 and 4, 6, 7.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (const Vector2& corner : {Anchor::BottomLeft, Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight})
        vertices.push_back({area.Min() + area.Size() * corner, uv.Min() + uv.Size() * corner, color});
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void GraphicMesh::Clear()
{
    vertices.clear();
    indices.clear();
    sections.clear();
}

const GraphicMesh& Graphic::GetMesh()
{
    if (std::exchange(_isMeshDirty, false)) {
        _mesh.Clear();
        BuildMesh(_mesh);
    }
    return _mesh;
}

void Graphic::SetMeshDirty()
{
    _isMeshDirty = true;
    Invalidate();
}

} // namespace engine
