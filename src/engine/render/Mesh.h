#pragma once

#include "engine/math/Color.h"
#include "engine/math/Geometry.h"
#include "engine/render/Resource.h"

#include <memory>
#include <span>

namespace engine {

/// The triangles of one material slot.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// A run of a mesh's indices and the box around the vertices that it uses, which a picture leaves out when it cannot
/// see the box.
struct MeshPiece {
    SubMesh range;
    Bounds bounds;
};

/// Geometry as plain arrays. Front faces wind clockwise. Every vertex array is empty or as long as `vertices`.
struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;      ///< Up when empty.
    std::vector<Vector2> uvs;          ///< Zero when empty.
    std::vector<Color> colors;         ///< White when empty. They multiply the material's colour.
    std::vector<Vector3> blendOffsets; ///< The blend shape: how far each vertex has moved at weight 100.
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes; ///< When empty, all the indices are slot 0.
    /// For a long mesh that is often partly out of view: its indices cut into runs, in order. A picture draws from
    /// the first one in view to the last. When empty, the mesh is drawn whole.
    std::vector<MeshPiece> pieces;

    Vector3 NormalAt(std::size_t vertex) const { return vertex < normals.size() ? normals[vertex] : Vec::Up; }
    Vector2 UvAt(std::size_t vertex) const { return vertex < uvs.size() ? uvs[vertex] : Vector2(); }
    Color ColorAt(std::size_t vertex) const { return vertex < colors.size() ? colors[vertex] : Color::White; }

    int SubMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh GetSubMesh(int slot) const;

    /// Keeps the memory.
    void Clear();
    /// Smooth normals, from the triangles around each vertex.
    void RecalculateNormals();
    /// Gives each triangle vertices of its own, with its own normal.
    void MakeFaceted();
    /// The triangles of one slot, with only the vertices that they use.
    MeshData ExtractSlot(int slot) const;
    /// A mirroring matrix keeps the front faces outside. It drops the pieces.
    void Transform(const Matrix4& matrix);
    /// Merges `other` in, transformed and tinted. Its slot k joins slot `firstSlot` + k. It drops the pieces.
    void Append(const MeshData& other, const Matrix4& matrix = Matrix4(1), Color tint = Color::White,
                int firstSlot = 0);
};

/// Cuts `indices` into pieces of `trianglesEach` triangles, the last one shorter, reusing the memory of `pieces`.
/// The pieces keep to the order of the triangles, so they are small where neighbouring triangles lie close together,
/// as along a tube. A piece of triangles that draw nothing is left out.
void CutIntoPieces(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices, std::size_t trianglesEach,
                   std::vector<MeshPiece>& pieces);

/// Carries normals through `matrix`, whatever its scale; they need normalising afterwards.
glm::mat3 NormalMatrix(const Matrix4& matrix);
inline bool IsMirroring(const Matrix4& matrix)
{
    return glm::determinant(glm::mat3(matrix)) < 0;
}

/// Geometry that renderers share. It may be rewritten every step.
class Mesh : public Resource {
public:
    Mesh() = default;
    explicit Mesh(MeshData data) : _data(std::move(data)) {}

    /// For `Assets::Load<Mesh>("Models/Coin")`: a whole model at rest as one mesh, with the model's slots.
    static std::shared_ptr<Mesh> LoadAsset(const std::string& path);

    const MeshData& Data() const { return _data; }
    /// For writing; call it again for each later change.
    MeshData& Edit();
    /// Follows the vertices by itself.
    const Bounds& GetBounds() const;
    /// Whether a vertex colour has an alpha below 1.
    bool IsTranslucent() const;
    int TriangleCount() const { return static_cast<int>(_data.indices.size() / 3); }

private:
    void Measure() const;

    MeshData _data;
    mutable Bounds _bounds;
    mutable bool _isTranslucent = false;
    mutable std::uint32_t _measuredRevision = 0;
};

} // namespace engine
