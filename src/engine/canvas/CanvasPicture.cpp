// Joins the contents of all the canvases into the two meshes that the renderer draws.

#include "engine/camera/Camera.h"
#include "engine/canvas/CanvasContent.h"

namespace engine {

namespace {

/// One canvas's batch, on its way into a joined mesh.
struct Piece {
    int order = 0;
    float nearness = 0;
    // Place in the order of adding. The sort is not stable, so this keeps batches of equal order
    // and nearness as their canvases gave them.
    std::size_t serial = 0;
    const CanvasMesh* mesh = nullptr;
    // Points into the canvas's own content, as `mesh` does, so that content must stay unchanged
    // until `End` has read it.
    const CanvasBatch* batch = nullptr;
    std::uint32_t firstVertex = 0;
};

// Collects canvases between `Begin` and `End`. `Add` copies vertices at once but only notes the
// batches, because the order of the indices is known only when every canvas is in; `End` sorts the
// batches and writes their indices.
class Joiner {
public:
    explicit Joiner(CanvasSpace space) : _keepsPaintsApart(KeepsPaintsApart(space)) {}

    void Begin()
    {
        _mesh.Clear();
        _pieces.clear();
    }

    /// `alpha` fades the whole content.
    void Add(const CanvasContent& content, float nearness = 0, float alpha = 1)
    {
        const CanvasMesh& source = content.GetMesh();
        const auto firstVertex = static_cast<std::uint32_t>(_mesh.vertices.size());
        _mesh.vertices.insert(_mesh.vertices.end(), source.vertices.begin(), source.vertices.end());
        // Fading touches the copied vertices alone, so the canvas's own mesh needs no rebuild. A
        // faded canvas lets what is behind it show through, so its opaque areas are left out.
        if (alpha < 1)
            for (CanvasVertex& vertex : std::span(_mesh.vertices).subspan(firstVertex)) {
                vertex.color.a *= alpha;
                vertex.outlineColor.a *= alpha;
            }
        else
            _mesh.opaqueAreas.insert(_mesh.opaqueAreas.end(), source.opaqueAreas.begin(), source.opaqueAreas.end());
        for (std::size_t i = 0; i < source.batches.size(); ++i)
            _pieces.push_back(
                {content.Orders()[i], nearness, _pieces.size(), &source, &source.batches[i], firstVertex});
    }

    void End()
    {
        // A smaller order is painted first; within one order, the smaller nearness, which is
        // farther away, goes first.
        std::ranges::sort(_pieces, {}, [](const Piece& p) { return std::tuple(p.order, p.nearness, p.serial); });
        for (const Piece& piece : _pieces) {
            CanvasBatch batch = *piece.batch;
            batch.firstIndex = static_cast<std::uint32_t>(_mesh.indices.size());
            // The cover is an index position in its canvas's mesh, so it belongs to the one batch
            // whose range holds it and moves with that batch. With the batch at 24 and the cover
            // at 30, a batch that lands at 100 puts the cover at 106.
            if (const std::optional<CanvasCover>& cover = piece.mesh->cover;
                cover && cover->firstIndex >= piece.batch->firstIndex &&
                cover->firstIndex < piece.batch->firstIndex + piece.batch->indexCount)
                _mesh.cover = CanvasCover{batch.firstIndex + cover->firstIndex - piece.batch->firstIndex, cover->area};
            // Indices count from the canvas's own first vertex, so each is shifted by where its
            // vertices were copied to. The start is read from the piece because `batch.firstIndex`
            // already holds the new place.
            for (const std::uint32_t i :
                 std::span(piece.mesh->indices).subspan(piece.batch->firstIndex, batch.indexCount))
                _mesh.indices.push_back(piece.firstVertex + i);
            // The indices were just appended behind those of the last batch, which is what
            // `TryMerge` requires. Merging only with the last batch keeps the painting order.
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

// Tests the box against the six planes of the view, taken as sums and differences of the matrix
// rows. The box is out when even its corner farthest along a plane's normal is behind that plane.
// A box near an edge of the view can pass although it is outside.
bool IsInView(const Matrix4& worldToClip, Bounds box)
{
    const Matrix4 rows = glm::transpose(worldToClip);
    for (int axis = 0; axis < 3; ++axis)
        for (const Vector4& plane : {rows[3] + rows[axis], rows[3] - rows[axis]})
            if (glm::dot(plane, Vector4(box.Center(), 1)) + Dot(glm::abs(Vector3(plane)), box.Extents()) < 0)
                return false;
    return true;
}

/// The box's rectangle on the screen, in pixels; none when part of it lies behind the eye.
std::optional<Rect> ScreenRectOf(const Matrix4& worldToClip, Bounds box)
{
    Vector2 min{std::numeric_limits<float>::max()};
    Vector2 max{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of the number pick the corner: 5 is binary 101 and takes the largest x,
        // the smallest y and the largest z.
        const Vector3 point{(corner & 1) ? box.max.x : box.min.x, (corner & 2) ? box.max.y : box.min.y,
                            (corner & 4) ? box.max.z : box.min.z};
        const Vector4 clip = worldToClip * Vector4(point, 1);
        // The division by w means nothing at or behind the eye, and one such corner would spoil
        // the whole rectangle.
        if (clip.w <= 1e-4f)
            return std::nullopt;
        // Maps -1 to 1 onto 0 to the screen's size: on a screen 800 wide, -0.5 becomes pixel 200.
        const Vector2 pixel = (Vector2(clip) / clip.w * 0.5f + 0.5f) * Screen::Size();
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

float BandVisibility(Rect label, std::span<const CanvasContent::Band> bands, float margin)
{
    float visibility = 1;
    for (const CanvasContent::Band& band : bands) {
        // How far apart the two are along the axis that separates them most; below 0 they overlap.
        const Vector2 gaps = glm::max(band.area.Min() - label.Max(), label.Min() - band.area.Max());
        // With a margin of 30 pixels a gap of 12 gives 0.4, and an overlap gives 0. A margin of 0
        // turns the fading off, even under a band.
        const float clearance = margin > 0 ? Clamp01(std::max(gaps.x, gaps.y) / margin) : 1.0f;
        // The strongest band decides; several do not add up. A band of alpha 0.5 at clearance 0.4
        // leaves 1 - 0.5 * 0.6 = 0.7.
        visibility = std::min(visibility, 1 - band.alpha * (1 - clearance));
    }
    return visibility;
}

namespace {

/// How near to a band a world label starts to fade, as a share of the screen's height.
constexpr float BAND_MARGIN = 0.03f;
constexpr float MIN_VISIBILITY = 1.0f / 512;

// Joins anew at each call, since the view and the bands' effect can change while no canvas does.
// The statics keep their memory between calls, and the mesh returned is overwritten by the next
// one.
const CanvasMesh* JoinWorld()
{
    static Joiner joiner(CanvasSpace::World);
    static std::vector<Canvas*> roots;
    static std::vector<CanvasContent::Band> bands;
    const Camera* camera = Camera::Main();
    if (!camera)
        return nullptr;

    // The bands are copied out first because `roots` is filled again with the world canvases
    // below.
    Canvas::CollectRoots(CanvasSpace::Screen, roots);
    bands.clear();
    for (Canvas* root : roots)
        std::ranges::copy(root->Content().Bands(), std::back_inserter(bands));

    const Matrix4 worldToClip = camera->ProjectionMatrix() * camera->ViewMatrix();
    const Vector3 backward = -camera->Host().Forward();
    const float margin = BAND_MARGIN * Screen::Size().y;
    Canvas::CollectRoots(CanvasSpace::World, roots);
    joiner.Begin();
    for (Canvas* root : roots) {
        const CanvasContent& content = root->Content();
        if (content.GetMesh().vertices.empty() || !IsInView(worldToClip, content.WorldBounds()))
            continue;
        // Stays at 1 when the box has no rectangle on the screen, so a canvas that reaches behind
        // the eye is not faded.
        float visibility = 1;
        if (root->FadesUnderBands() && !bands.empty())
            if (const std::optional<Rect> area = ScreenRectOf(worldToClip, content.WorldBounds()))
                visibility = BandVisibility(*area, bands, margin);
        // The position along the backward direction grows towards the camera. Looking along +z,
        // canvases at z 10 and z 4 get -10 and -4, so the farther one is painted first.
        if (visibility >= MIN_VISIBILITY)
            joiner.Add(content, Dot(backward, root->Host().Position()), visibility);
    }
    joiner.End();
    return joiner.Result();
}

const CanvasMesh* JoinOverlay()
{
    static Joiner joiner(CanvasSpace::Screen);
    static std::vector<Canvas*> roots;
    static std::vector<std::uint64_t> revisions;
    Canvas::CollectRoots(CanvasSpace::Screen, roots);
    // Revisions differ between canvases as well as between rebuilds, so an equal list means the
    // same canvases, in the same order, with the same content. The mesh of the last join then
    // still holds.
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
    // Listeners run before either mesh is joined.
    OnWillRender().Raise();
    return {.world = JoinWorld(), .overlay = JoinOverlay()};
}

} // namespace engine
