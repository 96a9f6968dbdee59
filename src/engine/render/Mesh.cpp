/*
 * Reshapes, merges and cuts geometry held as parallel arrays, and measures it for renderers. The
 * functions lean on two conventions: an empty optional array stands for its default, and an empty
 * slot list stands for one slot with all the indices. Whatever moves or reorders geometry must
 * therefore keep the arrays equally long and the index ranges in step, or drop what no longer
 * fits. Mesh wraps the arrays with a revision, which Edit advances and Measure compares to decide
 * whether its cached box and translucency still hold.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Model.h"

#include <numeric>

namespace engine {

namespace {

/// Unlike Normalize, it keeps the direction of the tiny vectors that small triangles give.
Vector3 Direction(Vector3 v)
{
    // A zero vector stays zero instead of becoming NaN through a division by zero.
    const float length = Length(v);
    return length > 0 ? v / length : Vec::Zero;
}

/// Appends an optional vertex array, filling in `fallback` where only one of the two meshes has it.
template<class T>
void AppendArray(std::vector<T>& to, std::size_t toCount, const std::vector<T>& from, std::size_t fromCount, T fallback)
{
    if (to.empty() && from.empty())
        return;
    // The first resize fills the old part if it had no array, the last one the new part. With 4
    // old vertices without colours and 3 new ones with them, this gives 4 fallbacks and then the 3
    // colours; the other way round, the last resize adds 3 fallbacks.
    to.resize(toCount, fallback);
    to.insert(to.end(), from.begin(), from.end());
    to.resize(toCount + fromCount, fallback);
}

/// The vertices at `picks`, without triangles.
MeshData PickVertices(const MeshData& mesh, std::span<const std::uint32_t> picks)
{
    const auto pick = [&]<class T>(const std::vector<T>& from) {
        std::vector<T> picked;
        // An array that is absent stays absent, so its default still applies.
        if (!from.empty())
            for (const std::uint32_t index : picks)
                picked.push_back(from[index]);
        return picked;
    };
    return {pick(mesh.vertices), pick(mesh.normals), pick(mesh.uvs), pick(mesh.colors), pick(mesh.blendOffsets)};
}

std::span<const std::uint32_t> IndicesOf(const MeshData& mesh, int slot)
{
    // A slot that does not exist gives an empty span, which Append relies on.
    const SubMesh range = mesh.GetSubMesh(slot);
    return std::span(mesh.indices).subspan(range.firstIndex, range.indexCount);
}

} // namespace

glm::mat3 NormalMatrix(const Matrix4& matrix)
{
    // The cross products of the columns are the inverse transpose times the determinant, so no
    // division is needed and a flattened axis does no harm. A scale of (2, 1, 1) gives the
    // diagonal (1, 2, 2): normals lean away from the stretched axis. The determinant is negative
    // for a mirroring matrix, and the sign undoes that.
    const Vector3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * (IsMirroring(matrix) ? -1.0f : 1.0f);
}

SubMesh MeshData::GetSubMesh(int slot) const
{
    if (slot < 0 || slot >= SubMeshCount())
        return {};
    return subMeshes.empty() ? SubMesh{0, static_cast<std::uint32_t>(indices.size())} : subMeshes[slot];
}

void MeshData::Clear()
{
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    blendOffsets.clear();
    indices.clear();
    subMeshes.clear();
    pieces.clear();
}

void CutIntoPieces(std::span<const Vector3> vertices, std::span<const std::uint32_t> indices, std::size_t trianglesEach,
                   std::vector<MeshPiece>& pieces)
{
    pieces.clear();
    // Indices past the last whole triangle are ignored, and a step of at least one triangle keeps
    // the loop moving. Ten indices cut by 2 triangles give the ranges 0 to 6 and 6 to 9.
    const std::size_t end = indices.size() / 3 * 3, step = 3 * std::max<std::size_t>(trianglesEach, 1);
    for (std::size_t first = 0; first < end; first += step) {
        const std::size_t last = std::min(first + step, end);
        // The corners in order, each taken as Bounds::Encapsulate takes it: a tie keeps the box's side, so a corner
        // that the box has taken already changes nothing, and one of the triangle before is passed over. A long body
        // asks for this at every step, and the triangles of its strip share two corners with the one before.
        Vector3 low, high;
        const auto take = [&low, &high](Vector3 point) {
            low = {point.x < low.x ? point.x : low.x, point.y < low.y ? point.y : low.y,
                   point.z < low.z ? point.z : low.z};
            high = {high.x < point.x ? point.x : high.x, high.y < point.y ? point.y : high.y,
                    high.z < point.z ? point.z : high.z};
        };
        bool isEmpty = true;
        // These zeros are not compared with anything: the first triangle that draws takes all its
        // corners without asking isNew.
        std::uint32_t beforeA = 0, beforeB = 0, beforeC = 0;
        const auto isNew = [&](std::uint32_t corner) {
            return corner != beforeA && corner != beforeB && corner != beforeC;
        };
        for (std::size_t i = first; i < last; i += 3) {
            const std::uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
            // A triangle on a vertex or an edge draws nothing, wherever that lies.
            if (a == b || b == c || c == a)
                continue;
            if (isEmpty) {
                // The box starts on a real corner, since starting at zero would stretch it to the
                // origin.
                low = high = vertices[a];
                take(vertices[b]);
                take(vertices[c]);
                isEmpty = false;
            } else {
                if (isNew(a))
                    take(vertices[a]);
                if (isNew(b))
                    take(vertices[b]);
                if (isNew(c))
                    take(vertices[c]);
            }
            beforeA = a, beforeB = b, beforeC = c;
        }
        // The range still spans the whole run, including skipped triangles between drawn ones;
        // they just do not widen the box.
        if (!isEmpty)
            pieces.push_back(
                {{static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(last - first)}, {low, high}});
    }
}

void MeshData::RecalculateNormals()
{
    normals.assign(vertices.size(), Vec::Zero);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]];
        // The length of the cross product is twice the triangle's area, so large triangles count
        // for more in the sum. A vertex that no triangle uses keeps a zero normal.
        const Vector3 weighted = Cross(vertices[indices[i + 1]] - a, vertices[indices[i + 2]] - a);
        for (std::size_t corner = i; corner < i + 3; ++corner)
            normals[indices[corner]] += weighted;
    }
    std::ranges::transform(normals, normals.begin(), Direction);
}

void MeshData::MakeFaceted()
{
    // Vertex i is now the one that index i pointed to, so 8 cube corners under 36 indices become
    // 36 vertices. The order and number of indices stay the same, which is why the slots and
    // pieces can be carried over as they are.
    MeshData faceted = PickVertices(*this, indices);
    faceted.indices.resize(indices.size());
    std::iota(faceted.indices.begin(), faceted.indices.end(), 0u);
    faceted.subMeshes = subMeshes;
    faceted.pieces = pieces;
    faceted.RecalculateNormals();
    *this = std::move(faceted);
}

MeshData MeshData::ExtractSlot(int slot) const
{
    constexpr std::uint32_t UNUSED = ~0u;
    std::vector<std::uint32_t> newIndex(vertices.size(), UNUSED), picks, triangles;
    for (const std::uint32_t index : IndicesOf(*this, slot)) {
        // Vertices are numbered in the order in which they are first met: indices 7, 4, 9, 7, 9, 2
        // become 0, 1, 2, 0, 2, 3, and the picks are 7, 4, 9, 2.
        if (newIndex[index] == UNUSED) {
            newIndex[index] = static_cast<std::uint32_t>(picks.size());
            picks.push_back(index);
        }
        triangles.push_back(newIndex[index]);
    }
    MeshData extracted = PickVertices(*this, picks);
    extracted.indices = std::move(triangles);
    return extracted;
}

void MeshData::Transform(const Matrix4& matrix)
{
    // The boxes were measured around the old positions.
    pieces.clear();
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (Vector3& vertex : vertices)
        vertex = TransformPoint(matrix, vertex);
    for (Vector3& normal : normals)
        normal = Direction(normalMatrix * normal);
    // An offset is a difference between two positions, so the translation must not touch it.
    for (Vector3& offset : blendOffsets)
        offset = glm::mat3(matrix) * offset;
    // Mirroring turns the winding round; swapping two corners turns it back.
    if (IsMirroring(matrix))
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
            std::swap(indices[i], indices[i + 1]);
}

void MeshData::Append(const MeshData& other, const Matrix4& matrix, Color tint, int firstSlot)
{
    // Working on a copy leaves `other` as it was, and lets a mesh be appended to itself.
    MeshData added = other;
    added.Transform(matrix);
    const std::size_t oldCount = vertices.size(), addedCount = added.vertices.size();
    // A white tint changes nothing, so it does not create a colour array.
    if (tint != Color::White) {
        added.colors.resize(addedCount);
        for (Color& color : added.colors)
            color = color * tint;
    }
    vertices.insert(vertices.end(), added.vertices.begin(), added.vertices.end());
    AppendArray(normals, oldCount, added.normals, addedCount, Vec::Up);
    AppendArray(uvs, oldCount, added.uvs, addedCount, Vector2());
    AppendArray(colors, oldCount, added.colors, addedCount, Color::White);
    AppendArray(blendOffsets, oldCount, added.blendOffsets, addedCount, Vec::Zero);

    std::vector<std::uint32_t> joined;
    std::vector<SubMesh> slots;
    joined.reserve(indices.size() + added.indices.size());
    // Indices are regrouped so that each slot stays one unbroken range, own triangles first. With
    // one slot here, two in `added` and a `firstSlot` of 1, there are three slots; slot 0 asks
    // `added` for slot -1 and gets nothing. New vertices sit behind the old ones, so their indices
    // shift by oldCount.
    for (int slot = 0; slot < std::max(SubMeshCount(), firstSlot + added.SubMeshCount()); ++slot) {
        const auto first = static_cast<std::uint32_t>(joined.size());
        const std::span<const std::uint32_t> own = IndicesOf(*this, slot);
        joined.insert(joined.end(), own.begin(), own.end());
        for (const std::uint32_t index : IndicesOf(added, slot - firstSlot))
            joined.push_back(index + static_cast<std::uint32_t>(oldCount));
        slots.push_back({first, static_cast<std::uint32_t>(joined.size()) - first});
    }
    indices = std::move(joined);
    subMeshes = slots.size() > 1 ? std::move(slots) : std::vector<SubMesh>();
    pieces.clear();
}

std::shared_ptr<Mesh> Mesh::LoadAsset(const std::string& path)
{
    return std::make_shared<Mesh>(Assets::Load<Model>(path)->Flatten());
}

MeshData& Mesh::Edit()
{
    // Marked before the caller writes. A reference kept past a later GetBounds or IsTranslucent
    // would change the vertices without making them be measured again.
    MarkChanged();
    return _data;
}

const Bounds& Mesh::GetBounds() const
{
    Measure();
    return _bounds;
}

bool Mesh::IsTranslucent() const
{
    Measure();
    return _isTranslucent;
}

void Mesh::Measure() const
{
    // Stores the current revision and compares the one before it, so the vertices are walked once
    // for each revision that is asked about.
    if (std::exchange(_measuredRevision, Revision()) == Revision())
        return;
    _bounds = _data.vertices.empty() ? Bounds() : Bounds{_data.vertices.front(), _data.vertices.front()};
    for (const Vector3& vertex : _data.vertices)
        _bounds.Encapsulate(vertex);
    _isTranslucent = std::ranges::any_of(_data.colors, [](Color color) { return color.a < 1; });
}

} // namespace engine
