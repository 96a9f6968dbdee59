// Joins the contents of all the canvases into the two meshes that the renderer draws.

#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasContent.h"

namespace engine {

namespace {

/// One canvas's batch, on its way into a joined mesh.
struct Piece {
    int order = 0;
    float nearness = 0;
    std::size_t serial = 0;
    const CanvasMesh* mesh = nullptr;
    const CanvasBatch* batch = nullptr;
    std::uint32_t firstVertex = 0;
};

class Joiner {
public:
    explicit Joiner(CanvasSpace space) : _keepsPaintsApart(KeepsPaintsApart(space)) {}

    void Begin()
    {
        _mesh.Clear();
        _pieces.clear();
    }

    void Add(const CanvasContent& content, float nearness = 0)
    {
        const CanvasMesh& source = content.GetMesh();
        const auto firstVertex = static_cast<std::uint32_t>(_mesh.vertices.size());
        _mesh.vertices.insert(_mesh.vertices.end(), source.vertices.begin(), source.vertices.end());
        for (std::size_t i = 0; i < source.batches.size(); ++i)
            _pieces.push_back(
                {content.Orders()[i], nearness, _pieces.size(), &source, &source.batches[i], firstVertex});
    }

    void End()
    {
        std::ranges::sort(_pieces, {}, [](const Piece& p) { return std::tuple(p.order, p.nearness, p.serial); });
        for (const Piece& piece : _pieces) {
            CanvasBatch batch = *piece.batch;
            batch.firstIndex = static_cast<std::uint32_t>(_mesh.indices.size());
            if (const std::optional<CanvasCover>& cover = piece.mesh->cover;
                cover && cover->firstIndex >= piece.batch->firstIndex &&
                cover->firstIndex < piece.batch->firstIndex + piece.batch->indexCount)
                _mesh.cover = CanvasCover{batch.firstIndex + cover->firstIndex - piece.batch->firstIndex, cover->area};
            for (const std::uint32_t i :
                 std::span(piece.mesh->indices).subspan(piece.batch->firstIndex, batch.indexCount))
                _mesh.indices.push_back(piece.firstVertex + i);
            if (_mesh.batches.empty() || !TryMerge(_mesh.batches.back(), batch, _keepsPaintsApart))
                _mesh.batches.push_back(std::move(batch));
        }
    }

    const CanvasMesh* Result() const { return _mesh.batches.empty() ? nullptr : &_mesh; }

private:
    bool _keepsPaintsApart;
    CanvasMesh _mesh;
    std::vector<Piece> _pieces;
};

bool IsInView(const Matrix4& worldToClip, Bounds box)
{
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis)
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
            if (glm::dot(plane, Vector4(box.Center(), 1)) + Dot(glm::abs(Vector3(plane)), box.Extents()) < 0)
                return false;
    return true;
}

const CanvasMesh* JoinWorld()
{
    static Joiner joiner(CanvasSpace::World);
    static std::vector<Canvas*> roots;
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;

    const Matrix4 worldToClip = camera->ProjectionMatrix() * camera->ViewMatrix();
    const Vector3 backward = -camera->Host().Forward();
    Canvas::CollectRoots(CanvasSpace::World, roots);
    joiner.Begin();
    for (Canvas* root : roots)
        if (const CanvasContent& content = root->Content(); IsInView(worldToClip, content.WorldBounds()))
            joiner.Add(content, Dot(backward, root->Host().Position()));
    joiner.End();
    return joiner.Result();
}

const CanvasMesh* JoinOverlay()
{
    static Joiner joiner(CanvasSpace::Screen);
    static std::vector<Canvas*> roots;
    static std::vector<std::uint64_t> revisions;
    Canvas::CollectRoots(CanvasSpace::Screen, roots);
    if (std::ranges::equal(roots, revisions, {}, [](Canvas* root) { return root->Content().Revision(); }))
        return joiner.Result();

    revisions.clear();
    joiner.Begin();
    for (Canvas* root : roots) {
        joiner.Add(root->Content());
        revisions.push_back(root->Content().Revision());
    }
    joiner.End();
    return joiner.Result();
}

} // namespace

CanvasPicture Canvas::BuildPicture()
{
    UpdateAll();
    OnWillRender().Raise();
    return {.world = JoinWorld(), .overlay = JoinOverlay()};
}

} // namespace engine
