/*
 * Turns the graphics below a root canvas into one mesh in world space, cut into batches. Rebuild
 * gathers the tree and walks its nodes; each section of a graphic is placed, tinted, clipped to
 * the masks around it and joined to the last batch where TryMerge allows. For screen canvases it
 * also notes the bands, a graphic that covers the whole screen, and rectangles that are surely
 * opaque. `_clipPlanes` belongs to the node in hand: AddGraphic fills it before AddClipped and
 * NoteOpaqueAreas read it.
 */
#include "engine/canvas/CanvasContent.h"

#include "engine/canvas/Font.h"
#include "engine/canvas/Image.h"
#include "engine/render/PreviewStage.h"

namespace engine {

namespace {

// Compared with the product of the node's and the graphic's alpha: 0.04 of each gives 0.0016,
// which is below this and is left out.
constexpr float MIN_ALPHA = 1.0f / 512;

/// Positive on the side that is kept.
float Side(Vector4 plane, const CanvasVertex& vertex)
{
    return glm::dot(plane, Vector4(vertex.position, 1));
}

// Adds one plane for each edge, along the mask's own axes, so that a turned mask cuts along its
// turned edges. For an unturned mask of scale 1 from x = 100 to 300, the first two keep x - 100 >=
// 0 and 300 - x >= 0. The axes keep the matrix's scale, so Side is no true distance; its sign and
// ratios are what count.
void AddPlanesOf(const RectTransform& mask, std::vector<Vector4>& planes)
{
    const Matrix4& matrix = mask.Host().LocalToWorld();
    const Vector3 min = TransformPoint(matrix, {mask.GetRect().Min(), 0});
    const Vector3 max = TransformPoint(matrix, {mask.GetRect().Max(), 0});
    for (const Vector3& axis : {Vector3(matrix[0]), Vector3(matrix[1])}) {
        planes.emplace_back(axis, -Dot(axis, min));
        planes.emplace_back(-axis, Dot(axis, max));
    }
}

// True when the rectangle's world box lies wholly beyond one plane: the side of its centre plus
// the most that its half size can add is still negative. Against 300 - x, a centre at 350 with a
// half width of 20 gives -50 + 20 = -30. False means only that it may show, as the box of a turned
// rectangle is larger than the rectangle.
bool IsClippedAway(const RectTransform& rect, std::span<const Vector4> planes)
{
    return std::ranges::any_of(planes, [&](Vector4 plane) {
        const Bounds local{{rect.GetRect().Min(), 0}, {rect.GetRect().Max(), 0}};
        const Bounds box = local.Transformed(rect.Host().LocalToWorld());
        return glm::dot(plane, Vector4(box.Center(), 1)) + Dot(glm::abs(Vector3(plane)), box.Extents()) < 0;
    });
}

CanvasVertex Between(const CanvasVertex& a, const CanvasVertex& b, float t)
{
    // The outline width is taken from one end, not blended, since AddSection gives all vertices of
    // a section the same one.
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t),
            Lerp(a.outlineColor, b.outlineColor, t), a.outlineWidth};
}

} // namespace

bool KeepsPaintsApart(CanvasSpace space)
{
    return space == CanvasSpace::Screen;
}

// One batch holds at most one sprite texture, so a batch without sprites takes on the next one's,
// while two different textures stay apart. Only indexCount grows, so the indices of `next` must
// directly follow those of `batch` in the mesh.
bool TryMerge(CanvasBatch& batch, const CanvasBatch& next, bool keepsPaintsApart)
{
    if (batch.indexCount == 0 || next.indexCount == 0 ||
        (batch.sprites && next.sprites && batch.sprites != next.sprites) ||
        (keepsPaintsApart && batch.paints != next.paints))
        return false;
    batch.indexCount += next.indexCount;
    batch.paints |= next.paints;
    if (next.sprites)
        batch.sprites = next.sprites;
    if (next.glyphs)
        batch.glyphs = next.glyphs;
    return true;
}

void CanvasContent::Rebuild(Canvas& root)
{
    // Shared by all canvases, so that no two rebuilds have the same revision, whichever content
    // they belong to.
    static std::uint64_t lastRevision = 0;
    _revision = ++lastRevision;
    _isOnScreen = root.Space() == CanvasSpace::Screen;
    _keepsPaintsApart = KeepsPaintsApart(root.Space());
    _mesh.Clear();
    _orders.clear();
    _bands.clear();

    Canvas* const roots[] = {&root};
    _tree.Gather(roots);
    // A pass of its own, so that every graphic about to be drawn has had ForeseeMesh called before
    // the first GetMesh.
    for (const CanvasTree::Node& node : _tree.Nodes())
        if (node.graphic && node.alpha * node.graphic->Alpha() >= MIN_ALPHA)
            node.graphic->ForeseeMesh();
    for (const CanvasTree::Node& node : _tree.Nodes()) {
        // A band needs no graphic and then counts with the node's alpha alone; one that has a
        // graphic is also drawn below.
        if (node.isBand && root.Space() == CanvasSpace::Screen)
            if (const float alpha = node.alpha * (node.graphic ? node.graphic->Alpha() : 1); alpha >= MIN_ALPHA)
                if (const Rect area = _tree.VisibleArea(node); area.width > 0 && area.height > 0)
                    _bands.push_back({area, alpha});
        if (!node.graphic || node.alpha * node.graphic->Alpha() < MIN_ALPHA)
            continue;
        if (const auto* preview = dynamic_cast<const PreviewImage*>(node.graphic))
            AddPreview(node, preview->Stage());
        else
            AddGraphic(node);
    }

    // Starts as a point at the root, so an empty canvas has bounds too. Vertices of triangles that
    // were clipped away still count, because clipping leaves out indices, not vertices.
    _bounds = Bounds::FromCenter(root.Host().Position(), {});
    for (const CanvasVertex& vertex : _mesh.vertices)
        _bounds.Encapsulate(vertex.position);
}

void CanvasContent::AddGraphic(const CanvasTree::Node& node)
{
    _clipPlanes.clear();
    // From the innermost mask outwards. Each adds four planes, and a point must be inside all of
    // them to show.
    for (int mask = node.mask; mask != CanvasTree::NO_MASK; mask = _tree.MaskAt(mask).outer)
        AddPlanesOf(*_tree.MaskAt(mask).rect, _clipPlanes);
    // An image keeps within its rectangle, and its sprite need not be loaded until that comes into view.
    if (IsClippedAway(*node.rect, _clipPlanes) && dynamic_cast<const Image*>(node.graphic))
        return;

    const GraphicMesh& source = node.graphic->GetMesh();
    for (auto section = source.sections.begin(); section != source.sections.end(); ++section) {
        // A section runs up to the start of the next, the last one to the end: starts of 0 and 12
        // among 30 indices give 0 to 11 and 12 to 29.
        const std::size_t end = section + 1 == source.sections.end() ? source.indices.size() : section[1].firstIndex;
        if (end > section->firstIndex)
            AddSection(node, source, section->paint, std::span(source.indices).first(end).subspan(section->firstIndex));
    }
}

// A preview adds no triangles, just a batch that names its stage and the area to fill. The clip is
// set only under a mask, and without a stage or any height nothing is added.
void CanvasContent::AddPreview(const CanvasTree::Node& node, Ref<PreviewStage> stage)
{
    CanvasBatch batch{.stage = stage, .stageArea = node.rect->WorldRect()};
    if (node.mask != CanvasTree::NO_MASK)
        batch.stageClip = _tree.VisibleArea(node);
    batch.stageOpacity = node.alpha * node.graphic->Alpha();
    if (stage && batch.stageArea.height > 0)
        AddBatch(std::move(batch), node.order);
}

void CanvasContent::AddSection(const CanvasTree::Node& node, const GraphicMesh& source, const GraphicMesh::Paint& paint,
                               std::span<const std::uint32_t> indices)
{
    const Matrix4& matrix = node.rect->Host().LocalToWorld();
    const float alpha = node.alpha * node.graphic->Alpha();
    // An undercoat fades ahead of the rest: at an alpha of 0.5 it gets 0.125, so less of it shows
    // through what lies over it. At 1 both are whole.
    const Color tint = (paint.isTinted ? node.graphic->GetColor() : Color::White)
                           .WithAlpha(paint.isUndercoat ? alpha * alpha * alpha : alpha);
    // Needs at least one index, which AddGraphic has checked.
    const auto [lowest, highest] = std::ranges::minmax(indices);
    // Only vertices from lowest to highest are copied. With 100 in the mesh and a lowest of 8, the
    // offset is 92 and index 8 becomes 100. If lowest is the larger, the unsigned difference
    // wraps, and adding the index wraps it back.
    const auto offset = static_cast<std::uint32_t>(_mesh.vertices.size()) - lowest;
    for (std::uint32_t i = lowest; i <= highest; ++i) {
        const GraphicMesh::Vertex& vertex = source.vertices.at(i);
        const Color color = vertex.color * tint;
        _mesh.vertices.push_back({TransformPoint(matrix, {vertex.position, 0}), vertex.uv, color, color,
                                  paint.texture ? -1 : paint.glyphGrowth});
    }

    const auto firstIndex = static_cast<std::uint32_t>(_mesh.indices.size());
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        AddClipped(std::array{indices[i] + offset, indices[i + 1] + offset, indices[i + 2] + offset});
    // Has to follow the clipping, as it judges the triangles that are left. NoteOpaqueAreas goes
    // by the section's own indices instead and tests the planes itself.
    if (_isOnScreen && paint.isOpaque && tint.a >= 1)
        NoteCover(firstIndex);
    if (_isOnScreen && tint.a >= 1)
        NoteOpaqueAreas(paint, indices, offset);
    // A section that was clipped away entirely adds no batch.
    if (const auto count = static_cast<std::uint32_t>(_mesh.indices.size()) - firstIndex)
        AddBatch({paint.texture, paint.texture ? nullptr : Font::GetTexture(), firstIndex, count,
                  !paint.texture  ? GLYPH_PAINT
                  : paint.isPlain ? PLAIN_PAINT
                                  : SPRITE_PAINT},
                 node.order);
}

void CanvasContent::NoteCover(std::uint32_t firstIndex)
{
    const std::span<const std::uint32_t> triangles = std::span(_mesh.indices).subspan(firstIndex);
    if (triangles.empty())
        return;
    Vector2 min(INFINITY), max(-INFINITY);
    for (const std::uint32_t i : triangles) {
        const CanvasVertex& vertex = _mesh.vertices[i];
        // One vertex that lets light through is enough to rule the graphic out.
        if (vertex.color.a < 1)
            return;
        min = glm::min(min, Vector2(vertex.position));
        max = glm::max(max, Vector2(vertex.position));
    }
    // A graphic's triangles do not overlap, so they fill their bounds when their areas add up to it.
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vector2 a(_mesh.vertices[triangles[i]].position), b(_mesh.vertices[triangles[i + 1]].position),
            c(_mesh.vertices[triangles[i + 2]].position);
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    const Rect bounds = Rect::FromMinMax(min, max);
    // Reaching all four edges is not enough, since a frame does that too; the area tells them
    // apart. On 1080 by 1920, two triangles of 1,036,800 each make up the full 2,073,600. The
    // factor leaves room for rounding, and a later cover replaces an earlier one.
    if (min.x <= 0 && min.y <= 0 && max.x >= Screen::Width() && max.y >= Screen::Height() &&
        area >= bounds.width * bounds.height * 0.9999f)
        _mesh.cover = CanvasCover{firstIndex, bounds};
}

void CanvasContent::NoteOpaqueAreas(const GraphicMesh::Paint& paint, std::span<const std::uint32_t> indices,
                                    std::uint32_t offset)
{
    if (!paint.texture || paint.opaqueUv.width <= 0 || paint.opaqueUv.height <= 0)
        return;
    const Vector2 texels(paint.texture->Width(), paint.texture->Height());
    // Quads as GraphicMesh::AddQuad lays them out: bottom left, top left, top right, bottom right. Their vertices are
    // placed and tinted already.
    for (std::size_t i = 0; i + 5 < indices.size(); i += 6) {
        const std::uint32_t first = indices[i];
        // Indices 4, 5, 6, 4, 6, 7 pass as a quad; six in another pattern are passed over.
        if (!std::ranges::equal(indices.subspan(i, 6),
                                std::array{first, first + 1, first + 2, first, first + 2, first + 3}))
            continue;
        const std::span quad = std::span(_mesh.vertices).subspan(first + offset, 4);
        if (std::ranges::any_of(quad, [](const CanvasVertex& v) { return v.color.a < 1; }))
            continue;
        const Vector3 low = quad[0].position, left = quad[1].position, high = quad[2].position,
                      right = quad[3].position;
        const Vector2 uvFrom = quad[0].uv, uvTo = quad[2].uv;
        // Upright, unturned, facing the screen, not flat, and its texture unturned too.
        if (left.x != low.x || left.y != high.y || right.x != high.x || right.y != low.y || !(high.x > low.x) ||
            !(high.y > low.y) || left.z != low.z || high.z != low.z || right.z != low.z || quad[1].uv.x != uvFrom.x ||
            quad[1].uv.y != uvTo.y || quad[3].uv.x != uvTo.x || quad[3].uv.y != uvFrom.y || uvFrom.x == uvTo.x ||
            uvFrom.y == uvTo.y)
            continue;
        Vector2 from(low), to(high);
        // Filtering reads texels around each sample, and of the smaller levels when the picture is shown under its
        // size, whose level follows the axis that is shrunk most: kept well within the opaque texels, by six times
        // the most texels that a pixel spans.
        const Vector2 spanned = glm::abs(uvTo - uvFrom) * texels / (to - from);
        const Vector2 margin = Vector2(std::max({spanned.x * 6.0f, spanned.y * 6.0f, 2.0f})) / texels;
        const Vector2 opaqueMin = paint.opaqueUv.Min() + margin, opaqueMax = paint.opaqueUv.Max() - margin;
        for (int axis = 0; axis < 2; ++axis) {
            const float along = uvTo[axis] - uvFrom[axis];
            // Where the opaque texels begin and end along this side of the quad, as fractions of it.
            float a = (opaqueMin[axis] - uvFrom[axis]) / along, b = (opaqueMax[axis] - uvFrom[axis]) / along;
            // A mirrored picture's uv runs backwards, which makes the far end come out first.
            if (along < 0)
                std::swap(a, b);
            a = std::max(a, 0.0f);
            b = std::min(b, 1.0f);
            const float length = to[axis] - from[axis];
            // `to` is set first, because both ends are measured from the old `from`. With uv from
            // 0.2 to 0.6 and opaque texels from 0.3 to 0.5, a is 0.25 and b 0.75, so a side from
            // 100 to 300 shrinks to 150 to 250.
            to[axis] = from[axis] + length * b;
            from[axis] = from[axis] + length * a;
        }
        // A quarter of a pixel inside, so that each pixel whose centre it covers is also the quad's.
        from += 0.25f;
        to -= 0.25f;
        // Where the margins leave no opaque texels, `from` has passed `to` and the quad is
        // dropped.
        if (!(to.x > from.x && to.y > from.y))
            continue;
        const Vector2 corners[] = {from, {from.x, to.y}, to, {to.x, from.y}};
        // The planes bound a convex region, so four corners inside mean that the whole rectangle
        // is. One that a mask cuts is left out, not trimmed.
        const bool isUnclipped = std::ranges::all_of(_clipPlanes, [&](Vector4 plane) {
            return std::ranges::all_of(corners,
                                       [&](Vector2 corner) { return glm::dot(plane, Vector4(corner, low.z, 1)) >= 0; });
        });
        if (isUnclipped)
            _mesh.opaqueAreas.push_back(Rect::FromMinMax(from, to));
    }
}

// A triangle inside every plane keeps its shared vertices. Any other is cut to a polygon, whose
// corners are added as new vertices.
void CanvasContent::AddClipped(std::span<const std::uint32_t, 3> triangle)
{
    const bool isWhole = std::ranges::all_of(_clipPlanes, [&](Vector4 plane) {
        return std::ranges::all_of(triangle, [&](std::uint32_t i) { return Side(plane, _mesh.vertices[i]) >= 0; });
    });
    if (isWhole) {
        _mesh.indices.insert(_mesh.indices.end(), triangle.begin(), triangle.end());
        return;
    }

    _polygon = {_mesh.vertices[triangle[0]], _mesh.vertices[triangle[1]], _mesh.vertices[triangle[2]]};
    // Each plane cuts what the one before left. Once nothing is left, the inner loop does not run,
    // so the remainder by the size is never taken of zero.
    for (const Vector4& plane : _clipPlanes) {
        _clipped.clear();
        for (std::size_t i = 0; i < _polygon.size(); ++i) {
            const CanvasVertex& from = _polygon[i];
            const CanvasVertex& to = _polygon[(i + 1) % _polygon.size()];
            const float fromSide = Side(plane, from);
            const float toSide = Side(plane, to);
            if (fromSide >= 0)
                _clipped.push_back(from);
            // The edge crosses the plane, so the two sides differ and the divisor is not zero.
            // Sides of 3 and -1 put the new corner at 3 / 4 of the way.
            if ((fromSide >= 0) != (toSide >= 0))
                _clipped.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        _polygon.swap(_clipped);
    }

    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    _mesh.vertices.insert(_mesh.vertices.end(), _polygon.begin(), _polygon.end());
    // A fan from the first corner, which works because a cut triangle stays convex: five corners
    // give three triangles, and fewer than three give none.
    for (std::uint32_t i = 2; i < _polygon.size(); ++i)
        _mesh.indices.insert(_mesh.indices.end(), {first, first + i - 1, first + i});
}

// Only the last batch is tried, so that nothing moves ahead of what was added before it. `_orders`
// holds one entry for each batch, so both must grow together.
void CanvasContent::AddBatch(CanvasBatch batch, int order)
{
    if (!_orders.empty() && _orders.back() == order && TryMerge(_mesh.batches.back(), batch, _keepsPaintsApart))
        return;
    _mesh.batches.push_back(std::move(batch));
    _orders.push_back(order);
}

} // namespace engine
