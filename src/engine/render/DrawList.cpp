/*
 * Turns the renderers of one picture into sorted draw batches. Begin takes the view and drops the
 * previous picture's items, Add culls and records an item with its instance for each submesh that
 * shows, and End sorts the items and batches each run of one look. Within a run, large groups of
 * equal items are drawn instanced, while small ones are placed on the CPU and merged into a common
 * mesh, or into a kept one if they have stood still. Batches point into the looks and the merged
 * meshes, so nothing may be added between End and the drawing.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Renderer.h"

#include <glm/gtc/matrix_access.hpp>

#include <cstring>

namespace engine {

namespace {

/// Copies of a mesh that come to more indices than this get a draw call of their own instead of being merged.
constexpr std::size_t MAX_MERGED_INDICES = 2400;
/// Room for the ragged or soft edge of an effect that climbs a model, so that 0 and 1 show nothing of it.
constexpr float EDGE_MARGIN = 0.15f;

// For bounds from 0 to 2, a share of 0 gives -0.15, 0.5 gives 1 and 1 gives 2.15.
float HeightAt(const Bounds& bounds, float share)
{
    return Lerp(bounds.min.y - EDGE_MARGIN, bounds.max.y + EDGE_MARGIN, share);
}

/// Sets the features and values of the effects that cut a surface or recolour a part of it.
void AddLevelEffects(Look& look, const PropertyBlock& properties, Bounds bounds)
{
    const float dissolve = properties.GetFloat(PropertyId::DissolveAmount);
    if (properties.Has(PropertyId::Plane) || properties.GetFloat(PropertyId::Fill) < 1 || dissolve > 0) {
        look.features |= CUT;
        // The cut opens the surface, so its inner side has to be drawn too.
        look.culling = Look::Culling::Off;
        look.values[Look::Plane] = properties.GetVector(PropertyId::Plane);
        look.values[Look::Levels].x = dissolve;
    }
    float revealed = properties.GetFloat(PropertyId::Blend);
    // BlendTex counts the other way round and takes the place of Blend: 0.25 reveals 0.75. Min and
    // Max replace the heights only as a pair; `bounds` is a copy, so the caller's stays as it was.
    if (properties.Has(PropertyId::BlendTex)) {
        revealed = 1 - properties.GetFloat(PropertyId::BlendTex);
        if (properties.Has(PropertyId::Min) && properties.Has(PropertyId::Max)) {
            bounds.min.y = properties.GetFloat(PropertyId::Min);
            bounds.max.y = properties.GetFloat(PropertyId::Max);
        }
    }
    if (revealed < 1) {
        look.features |= REVEAL;
        look.values[Look::Levels].y = HeightAt(bounds, revealed);
    }
}

Look LookOf(const Material& material, const PropertyBlock& properties, const Mesh& mesh, const Bounds& bounds)
{
    Look look{.shader = material.GetShader(), .queue = material.RenderQueue(), .texture = material.MainTexture().get()};
    look.features =
        (look.shader == Shader::Lit ? LIT : 0u) | (look.texture ? TEXTURED : 0u) | (material.HasFog() ? FOG : 0u);
    look.values[Look::Second] = properties.GetVector(PropertyId::SecondColor);
    look.values[Look::EmissionAndGloss] = {Vector3(properties.GetVector(PropertyId::Emission)),
                                           properties.GetFloat(PropertyId::Gloss)};
    look.values[Look::Tiling] = properties.GetVector(PropertyId::Tiling);
    if (material.IsDoubleSided())
        look.culling = Look::Culling::Off;
    AddLevelEffects(look, properties, bounds);

    const bool isSeeThrough = properties.GetColor().a < 1 || material.IsAdditive();
    if (look.shader == Shader::Mask) {
        look.blending = Look::Blending::DepthOnly;
    } else if (isSeeThrough || look.queue >= Material::TRANSPARENT_QUEUE) {
        // Raises a see-through material from an earlier queue, because the sorting and batching
        // below tell blended items by their queue alone. A later queue is kept.
        look.queue = std::max(look.queue, Material::TRANSPARENT_QUEUE);
        look.blending = material.IsAdditive() ? Look::Blending::Additive : Look::Blending::Alpha;
        // A solid thing that has only been moved to a late queue still hides its own far side.
        look.writesDepth = !isSeeThrough && look.shader == Shader::Lit && !mesh.IsTranslucent();
    } else if (look.shader == Shader::Water) {
        look.queue = DrawList::WATER_QUEUE;
    }
    return look;
}

Look OutlineOf(Look look, float width)
{
    // Fog is the one feature kept, so the levels of dissolve and reveal can give way to the width.
    // With front faces culled, only the far side of the outline is drawn and the model itself is
    // not covered.
    look.features = OUTLINE | (look.features & FOG);
    look.texture = nullptr;
    look.culling = Look::Culling::Front;
    look.values[Look::Levels] = {0, 0, width, 0};
    return look;
}

} // namespace

void DrawList::Begin(const Viewpoint& viewpoint)
{
    _viewpoint = viewpoint;
    // Each plane is the clip-space w plus or minus x, y or z, so a point is in view while none of
    // the six products is negative. The planes are not normalized: only the sign of a product
    // means anything.
    for (int side = 0; side < 6; ++side)
        _frustum[side] = glm::row(viewpoint.viewProjection, 3) +
                         glm::row(viewpoint.viewProjection, side / 2) * (side % 2 ? 1.0f : -1.0f);
    _looks.clear();
    _items.clear();
    _added.clear();
    _instances.clear();
    _batches.clear();
    // Once what stood still is kept apart, what moves needs far less room than the first pictures took.
    MeshData& merged = _merged.Edit();
    // Must come before the clearing, as it compares the room with what the last picture used.
    // After 1000 vertices, room for 5000 is given back, since 5000 is more than 3024.
    if (merged.vertices.capacity() > 2 * merged.vertices.size() + 1024)
        merged = {};
    merged.Clear();
    // A kept copy that the last picture did not draw is freed. The others lose their mark, so that
    // StillOf can hand them out again.
    std::erase_if(_stills, [](const std::unique_ptr<Still>& still) { return !still->isDrawn; });
    for (const std::unique_ptr<Still>& still : _stills)
        still->isDrawn = false;
}

void DrawList::Add(const Renderer& renderer, const Matrix4* toSpace, const Bounds* whole, float opacity)
{
    const Mesh* mesh = renderer.GetMesh().get();
    if (!mesh || mesh->TriangleCount() == 0)
        return;
    // `toSpace`, if given, is applied after the object's own placement, and all the culling below
    // uses the combined matrix.
    const Matrix4 matrix = toSpace ? *toSpace * renderer.Host().LocalToWorld() : renderer.Host().LocalToWorld();
    const Bounds bounds = mesh->GetBounds().Transformed(matrix);
    if (bounds.min == bounds.max || !IsInView(bounds))
        return;
    const Vector4 depthRow = glm::row(_viewpoint.viewProjection, 3);
    const float depth = glm::dot(depthRow, Vector4(bounds.Center(), 1));
    // The dot product is the most that depth can vary from the centre within the box, so this asks
    // whether even the nearest point is past the fog's end. With the centre at 60, a reach of 5
    // and the end at 50, 55 is still beyond it. The material decides later whether this matters.
    const bool isLostInFog =
        _viewpoint.fogEnd && depth - Dot(glm::abs(Vector3(depthRow)), bounds.Extents()) > *_viewpoint.fogEnd;

    const std::optional<SubMesh> seen = SeenIndices(mesh->Data(), matrix);
    if (!seen)
        return;

    const MaterialList& materials = renderer.SharedMaterials();
    for (int slot = 0; slot < mesh->Data().SubMeshCount(); ++slot) {
        const SubMesh ofSlot = mesh->Data().GetSubMesh(slot);
        // Only the overlap of the slot with the seen indices is drawn: a slot from 300 to 600 and
        // a seen range from 450 to 900 leave 450 to 600.
        const std::uint32_t first = std::max(ofSlot.firstIndex, seen->firstIndex);
        const std::uint32_t end = std::min(ofSlot.firstIndex + ofSlot.indexCount, seen->firstIndex + seen->indexCount);
        if (end <= first)
            continue;
        // Slots beyond the end of the list share its last material. The list must not be empty, or
        // the subtraction wraps around.
        const Material& material = *materials[std::min<std::size_t>(slot, materials.size() - 1)];
        // A copy, so that the renderer's own block can override values without touching the shared
        // material.
        PropertyBlock properties = material;
        if (const PropertyBlock* block = renderer.GetPropertyBlock())
            properties.Overlay(*block);
        // Transposed, the first three columns hold the rows of the matrix. The fourth row is left
        // out, and Merge puts it back.
        Instance instance{glm::mat3x4(glm::transpose(matrix)), properties.GetColor(),
                          properties.GetColor(PropertyId::RimlightColor)};
        instance.color.a *= opacity;
        if (instance.color.a <= 0 || (isLostInFog && material.HasFog()))
            continue;
        // With `whole` given, the level is measured over those bounds instead of this renderer's,
        // so that a fill can climb evenly through a model of several renderers.
        if (const float fill = properties.GetFloat(PropertyId::Fill); fill < 1)
            instance.fillHeight = HeightAt(whole ? *whole : bounds, fill);

        Look look = LookOf(material, properties, *mesh, whole ? *whole : bounds);
        // Merge copies the corners in their given order even if the matrix flips the winding, so
        // the look has to carry this.
        look.isMirrored = IsMirroring(matrix);
        // Without fog in the view the bit would only keep otherwise equal looks apart.
        if (!_viewpoint.fogEnd)
            look.features &= ~FOG;
        // Only the blending changes here. The queue stays, so the fading thing is still sorted and
        // batched among the opaque ones.
        if (opacity < 1 && look.blending == Look::Blending::Off)
            look.blending = Look::Blending::Alpha;
        const SubMesh range{first, end - first};
        AddItem(look, *mesh, slot, range, instance, depth, bounds.max.y);

        if (const float width = properties.GetFloat(PropertyId::OutlineWidth); width > 0) {
            // The alpha comes from the model's already faded colour, so model and outline fade
            // together.
            instance.color = properties.GetColor(PropertyId::OutlineColor).WithAlpha(instance.color.a);
            AddItem(OutlineOf(look, width), *mesh, slot, range, instance, depth, bounds.max.y);
        }
    }
}

// Adds the first submesh alone, without any culling and with the default placement. Depth and top
// are 0, so neither reflects where the mesh lies.
void DrawList::Add(const Mesh& mesh, const Look& look, Color color)
{
    if (mesh.TriangleCount() > 0)
        AddItem(look, mesh, 0, mesh.Data().GetSubMesh(0), {.color = color}, 0, 0);
}

void DrawList::End()
{
    // Has to run before the sort, which reads the tops it writes.
    MeasureTops();
    std::ranges::sort(_items, {}, [](const Item& item) {
        const bool isBlended = item.queue >= Material::TRANSPARENT_QUEUE;
        // Negated tops put the highest first. The look follows its top so that two looks of equal
        // height do not interleave, which would split their runs. For blended items these keys are
        // all 0, and OrderOf alone decides.
        return std::tuple(item.queue, isBlended ? 0 : -item.lookTop, isBlended ? 0 : item.look,
                          isBlended ? 0 : -item.groupTop, OrderOf(item));
    });
    for (auto first = _items.begin(); first != _items.end();) {
        const auto last = std::find_if(first, _items.end(), [&](const Item& item) { return item.look != first->look; });
        BatchRun({first, last});
        first = last;
    }
}

auto DrawList::OrderOf(const Item& item) -> Order
{
    const bool isBlended = item.queue >= Material::TRANSPARENT_QUEUE;
    // Blended items go from far to near, whatever their mesh. Opaque ones first gather by mesh,
    // slot and range, as BatchRun finds equal items only as neighbours, and then go from near to
    // far. The instance's index settles ties, so the order does not hang on the sort's whims.
    return {item.queue,
            isBlended ? -item.depth : 0,
            item.look,
            isBlended ? 0 : item.mesh->Id(),
            isBlended ? 0 : item.slot,
            isBlended ? 0 : item.range.firstIndex,
            isBlended ? 0 : item.range.indexCount,
            item.depth,
            item.instance};
}

void DrawList::MeasureTops()
{
    // Seen from above, a higher layer hides a lower one: a path on the ground, the spots on a clearing, whatever stands
    // on a floor. Drawn first, it leaves the depth test to reject what lies beneath it before that is shaded. The
    // order needs no eye, so the kept merged copies of what stands still keep theirs while the camera moves.
    const auto isEqual = [](const Item& a, const Item& b) {
        return a.look == b.look && a.mesh == b.mesh && a.slot == b.slot && a.range.firstIndex == b.range.firstIndex &&
               a.range.indexCount == b.range.indexCount;
    };
    // The groups of equal things are found in a table at least twice as large as their number, not by sorting, so
    // that a single sort then orders the things.
    std::size_t size = 16;
    // Doubling keeps the size a power of two, which the mask below needs: 100 items get 256
    // places. At least half of them stay free, so every search comes to an end.
    while (size < 2 * _items.size())
        size *= 2;
    _equalGroups.assign(size, {});
    const auto groupOf = [&](const Item& item) -> EqualGroup& {
        std::uint64_t hash = item.mesh->Id();
        for (const std::uint64_t part : {std::uint64_t{item.look}, std::uint64_t(item.slot),
                                         std::uint64_t{item.range.firstIndex}, std::uint64_t{item.range.indexCount}})
            hash = (hash ^ part) * 0x9e3779b97f4a7c15u;
        // Starts at the upper half of the hash, which the multiplications mix best, and steps on
        // past groups that are not equal. An unknown item gets the free place where the search
        // stops, and the caller claims it by setting `item`.
        for (std::size_t at = (hash >> 32) & (size - 1);; at = (at + 1) & (size - 1))
            if (EqualGroup& group = _equalGroups[at]; !group.item || isEqual(*group.item, item))
                return group;
    };

    _lookTops.assign(_looks.size(), -INFINITY);
    for (const Item& item : _items) {
        if (item.queue >= Material::TRANSPARENT_QUEUE)
            continue;
        EqualGroup& group = groupOf(item);
        group.item = &item;
        group.top = std::max(group.top, item.top);
        _lookTops[item.look] = std::max(_lookTops[item.look], item.top);
    }
    // A second pass, as a top is final only when all items have been seen. The table points into
    // `_items` and is of no use once they are sorted.
    for (Item& item : _items) {
        if (item.queue >= Material::TRANSPARENT_QUEUE)
            continue;
        item.groupTop = groupOf(item).top;
        item.lookTop = _lookTops[item.look];
    }
}

bool DrawList::IsInView(const Bounds& bounds) const
{
    return std::ranges::all_of(_frustum,
                               [center = Vector4(bounds.Center(), 1), extents = bounds.Extents()](Vector4 plane) {
                                   // The extents add the corner that lies furthest inside the
                                   // plane, so a box is rejected only when it is wholly outside
                                   // one plane. A box past a corner of the view may still pass.
                                   return glm::dot(plane, center) + Dot(glm::abs(Vector3(plane)), extents) >= 0;
                               });
}

std::optional<SubMesh> DrawList::SeenIndices(const MeshData& mesh, const Matrix4& matrix) const
{
    // A mesh without pieces counts as seen whole, since Add has already tested its bounds.
    if (mesh.pieces.empty())
        return SubMesh{0, static_cast<std::uint32_t>(mesh.indices.size())};
    const auto isSeen = [&](const MeshPiece& piece) { return IsInView(piece.bounds.Transformed(matrix)); };
    const auto first = std::ranges::find_if(mesh.pieces, isSeen);
    if (first == mesh.pieces.end())
        return std::nullopt;
    const auto last = std::ranges::find_if(mesh.pieces.rbegin(), mesh.pieces.rend(), isSeen);
    // One unbroken range from the first seen piece to the last. If only pieces 2 and 5 are seen, 3
    // and 4 are drawn with them, which saves a second draw call.
    return SubMesh{first->range.firstIndex, last->range.firstIndex + last->range.indexCount - first->range.firstIndex};
}

void DrawList::AddItem(const Look& look, const Mesh& mesh, int slot, SubMesh range, const Instance& instance,
                       float depth, float top)
{
    // Looks are shared through a plain search, and items hold an index because the vector may
    // still move as it grows.
    const auto index = static_cast<std::size_t>(std::ranges::find(_looks, look) - _looks.begin());
    if (index == _looks.size())
        _looks.push_back(look);
    _items.push_back({look.queue, depth, index, &mesh, slot, range, _added.size(), top});
    _added.push_back(instance);
}

/// Batches neighbouring items of one look. Of an opaque look, what has stood still since the picture before joins the
/// look's kept merged copies; the rest is merged anew.
void DrawList::BatchRun(std::span<const Item> items)
{
    const Look& look = _looks[items.front().look];
    const bool isBlended = look.queue >= Material::TRANSPARENT_QUEUE;
    Still* still = nullptr;
    _stillGroups.clear();
    _groups.clear();
    MeshData& merged = _merged.Edit();
    auto mergedFrom = static_cast<std::uint32_t>(merged.indices.size());
    const auto flushMerged = [&] {
        const auto count = static_cast<std::uint32_t>(merged.indices.size()) - mergedFrom;
        if (count == 0)
            return;
        // Merged vertices already carry their place and colour, so the batch needs just one
        // default instance.
        _batches.push_back({&look, &_merged, {mergedFrom, count}, _instances.size(), 1});
        _instances.emplace_back();
        mergedFrom += count;
    };

    for (auto first = items.begin(); first != items.end();) {
        const auto last = std::find_if(first, items.end(), [&](const Item& item) {
            return item.mesh != first->mesh || item.slot != first->slot ||
                   item.range.firstIndex != first->range.firstIndex || item.range.indexCount != first->range.indexCount;
        });
        const std::span<const Item> equal(first, last);
        first = last;
        // A run that is a single group of equal items is never merged: it is one draw call anyway,
        // and instancing spares the CPU the vertices.
        if (equal.size() < items.size() && IsMergeable(equal)) {
            if (!isBlended) {
                still = still ? still : &StillOf(look);
                const std::uint64_t digest = DigestOf(equal);
                _groups.push_back(digest);
                // `groups` still holds the digests of the previous picture, sorted. A group found
                // there has not changed since and goes to the kept copy; a new or moved one is
                // merged anew and can join a picture later.
                if (std::ranges::binary_search(still->groups, digest)) {
                    _stillGroups.push_back(equal);
                    continue;
                }
            }
            for (const Item& item : equal)
                Merge(item, merged);
            continue;
        }
        // Blended items must be drawn in their sorted order, so what was merged before this draw
        // goes out first. Opaque ones may wait and end up in one batch.
        if (isBlended)
            flushMerged();
        const Item& item = equal.front();
        _batches.push_back({&look, item.mesh, item.range, _instances.size(), equal.size()});
        for (const Item& copy : equal)
            _instances.push_back(_added[copy.instance]);
    }

    if (still) {
        std::ranges::sort(_groups);
        // Only now, as the loop searched the old digests. The swap leaves the old list in
        // `_groups` as room for the next run.
        still->groups.swap(_groups);
        // Called even with no groups, which empties a copy whose things have all moved or gone; it
        // then gets no batch.
        MergeStill(*still, _stillGroups);
        if (const auto count = static_cast<std::uint32_t>(still->mesh.Data().indices.size()); count > 0) {
            _batches.push_back({&look, &still->mesh, {0, count}, _instances.size(), 1});
            _instances.emplace_back();
        }
    }
    flushMerged();
}

bool DrawList::IsMergeable(std::span<const Item> equalItems) const
{
    const Item& first = equalItems.front();
    const Instance plain;
    // The rim and the fill height belong to an instance and have no place in a vertex, so only
    // items with the default values can be merged. By size, 66 copies of a mesh with 36 indices
    // still merge at 2376, while 67 come to 2412 and are drawn instanced.
    return !(_looks[first.look].features & OUTLINE) &&
           first.range.indexCount * equalItems.size() <= MAX_MERGED_INDICES &&
           std::ranges::all_of(equalItems, [&](const Item& item) {
               return _added[item.instance].rim == plain.rim && _added[item.instance].fillHeight == plain.fillHeight;
           });
}

bool DrawList::MergeInput::operator==(const MergeInput& other) const
{
    // An instance is floats only, and the same bits give the same vertices; bits that differ for equal values (0 and
    // -0) only make the copy be merged again.
    static_assert(sizeof(Instance) == sizeof(float) * (12 + 4 + 4 + 1), "an instance is floats without padding");
    // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison)
    const bool isSameInstance = std::memcmp(&instance, &other.instance, sizeof(Instance)) == 0;
    return isSameInstance && mesh == other.mesh && revision == other.revision &&
           range.firstIndex == other.range.firstIndex && range.indexCount == other.range.indexCount;
}

DrawList::MergeInput DrawList::InputOf(const Item& item) const
{
    // The id and revision stand in for the mesh's contents, which would be too much to compare in
    // every picture.
    return {item.mesh->Id(), item.mesh->Revision(), item.range, _added[item.instance]};
}

std::uint64_t DrawList::DigestOf(std::span<const Item> equalItems) const
{
    // FNV-1a over the inputs. Two groups that share a digest only share the verdict that they stood still: what is
    // kept is compared whole.
    std::uint64_t digest = 14695981039346656037u;
    const auto add = [&digest](const void* data, std::size_t size) {
        for (const auto byte : std::span(static_cast<const unsigned char*>(data), size))
            digest = (digest ^ byte) * 1099511628211u;
    };
    for (const Item& item : equalItems) {
        const MergeInput input = InputOf(item);
        // Field by field, since padding between the fields could hold different bytes for equal
        // inputs.
        add(&input.mesh, sizeof(input.mesh));
        add(&input.revision, sizeof(input.revision));
        add(&input.range, sizeof(input.range));
        add(&input.instance, sizeof(input.instance));
    }
    return digest;
}

DrawList::Still& DrawList::StillOf(const Look& look)
{
    // A copy already handed out in this picture is passed over: filling it again would change the
    // mesh that an earlier batch points to.
    auto known = std::ranges::find_if(
        _stills, [&](const std::unique_ptr<Still>& still) { return !still->isDrawn && still->look == look; });
    if (known == _stills.end()) {
        // Held by pointer, so that a copy stays at its address for the batches and for BatchRun's
        // reference while the list grows.
        _stills.push_back(std::make_unique<Still>());
        _stills.back()->look = look;
        known = std::prev(_stills.end());
    }
    (*known)->isDrawn = true;
    return **known;
}

void DrawList::MergeStill(Still& still, std::span<const std::span<const Item>> groups)
{
    _inputs.clear();
    for (const std::span<const Item> group : groups)
        for (const Item& item : group)
            _inputs.push_back(InputOf(item));
    // The same inputs in the same order would give the same vertices, so the mesh is not even
    // opened for editing.
    if (_inputs == still.inputs)
        return;
    still.inputs.swap(_inputs);
    MeshData& merged = still.mesh.Edit();
    merged.Clear();
    for (const std::span<const Item> group : groups)
        for (const Item& item : group)
            Merge(item, merged);
}

void DrawList::Merge(const Item& item, MeshData& merged) const
{
    const MeshData& mesh = item.mesh->Data();
    const Instance& instance = _added[item.instance];
    const auto indices = std::span(mesh.indices).subspan(item.range.firstIndex, item.range.indexCount);
    // The range must hold at least one index. An item that refers to a vertex its mesh does not
    // have is left out whole.
    const auto [lowest, highest] = std::ranges::minmax(indices);
    if (highest >= mesh.vertices.size())
        return;

    // Sized first and then written in place: this runs for every vertex of what moves, in every picture.
    const std::size_t firstIndex = merged.indices.size();
    const std::size_t first = merged.vertices.size();
    // May wrap below zero, which unsigned addition undoes: with 10 vertices merged and a lowest
    // index of 50, the shift is -40 and index 50 becomes 10.
    const auto shift = static_cast<std::uint32_t>(first) - lowest;
    merged.indices.resize(firstIndex + indices.size());
    std::ranges::transform(indices, merged.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                           [shift](std::uint32_t index) { return index + shift; });

    // Takes all vertices between the lowest and the highest index, used or not, so one shift fits
    // every index. Indices from 50 to 57 bring 8 vertices.
    const std::size_t count = std::size_t{highest} - lowest + 1;
    merged.vertices.resize(first + count);
    merged.normals.resize(first + count);
    merged.uvs.resize(first + count);
    merged.colors.resize(first + count);
    // Widening to four columns fills in 0, 0, 0, 1, so the transpose is the full matrix that Add
    // started from.
    const Matrix4 matrix = glm::transpose(Matrix4(instance.rows));
    const glm::mat3 normalMatrix = NormalMatrix(matrix);
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t from = lowest + i;
        merged.vertices[first + i] = TransformPoint(matrix, mesh.vertices[from]);
        merged.normals[first + i] = normalMatrix * mesh.NormalAt(from);
        merged.uvs[first + i] = mesh.UvAt(from);
        merged.colors[first + i] = mesh.ColorAt(from) * instance.color;
    }
}

} // namespace engine
