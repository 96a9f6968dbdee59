#include "content/levels/Road.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "game/common/Enums.h"
#include "game/run/level/CustomizableElement.h"

#include <set>

namespace content {

using engine::Color;
using engine::GameObject;
using engine::MeshData;
using engine::Rect;
using engine::Shapes;
using engine::Vector3;

namespace {

/// The slots of a style's RoadBlockMaterial.
enum Slot { TOP, KERB, SIDE };

/// The road is drawn in stretches of this length, so that those out of sight cost nothing.
constexpr float STRETCH_LENGTH = 48;
/// Along the road, of one repeat of its textures.
constexpr float TEXTURE_LENGTH = 8;
constexpr float THICKNESS = 1.1f;
/// Thin, so that a falling head passes under the far edge of a hole instead of stopping at it.
constexpr float COLLIDER_THICKNESS = 0.2f;
/// A head over both the road and a hole must find the hole first, or it would hang at the far edge for ever.
constexpr float HOLE_LIFT = 0.01f;
constexpr float KERB_WIDTH = 0.46f;
constexpr float RIM_WIDTH = 0.4f;
constexpr float RIM_DASH = 0.7f;
constexpr Color RIM_COLORS[] = {Color::Hex(0xFFD93B), Color::Hex(0x4A3B8F)};

void Add(MeshData& mesh, const MeshData& shape, Vector3 at, int slot = 0, Color tint = Color::White)
{
    mesh.Append(shape, engine::Compose(at, {}, engine::Vec::One), tint, slot);
}

/// A rounded rail along z, with square ends that join the next one.
MeshData Kerb(float length)
{
    constexpr float SIDE_X = KERB_WIDTH / 2;
    constexpr engine::Vector2 PROFILE[] = {{-SIDE_X, -0.5f}, {SIDE_X, -0.5f}, {SIDE_X, 0.12f}, {0.18f, 0.22f},
                                           {0.08f, 0.28f},   {-0.08f, 0.28f}, {-0.18f, 0.22f}, {-SIDE_X, 0.12f}};
    return Shapes::Extrusion(PROFILE, length);
}

Vector3 Middle(Rect area, float y)
{
    return {area.Center().x, y, area.Center().y};
}

/// Empty when they do not overlap.
std::optional<Rect> Overlap(Rect a, Rect b)
{
    const Rect shared = Rect::FromMinMax(glm::max(a.Min(), b.Min()), glm::min(a.Max(), b.Max()));
    return shared.width > 1e-3f && shared.height > 1e-3f ? std::optional(shared) : std::nullopt;
}

/// Cuts an area along a grid across one axis (0 is x, 1 is z), and tells each part whether its cell is an odd one.
void ForEachBand(Rect area, int axis, float period, const std::function<void(Rect, bool isOdd)>& visit)
{
    for (int i = engine::FloorToInt(area.Min()[axis] / period); float(i) * period < area.Max()[axis]; ++i) {
        engine::Vector2 min = area.Min(), max = area.Max();
        min[axis] = float(i) * period;
        max[axis] = float(i + 1) * period;
        if (const std::optional<Rect> band = Overlap(area, Rect::FromMinMax(min, max)))
            visit(*band, i % 2 != 0);
    }
}

} // namespace

Rect Road::Area(float x, float z, float width, float length)
{
    return Rect::FromMinMax({std::max(x - width / 2, -HALF_WIDTH), z},
                            {std::min(x + width / 2, HALF_WIDTH), z + length});
}

float Road::HeightAt(float x, float z) const
{
    for (const Slope& ramp : _ramps)
        if (ramp.area.Contains({x, z}))
            return ramp.height * (z - ramp.area.y) / ramp.area.height;
    return 0;
}

/// The solid rectangles that the holes leave.
std::vector<Rect> Road::Slabs() const
{
    std::set<float> cuts{_fromZ, _toZ};
    for (const Rect& hole : _holes)
        cuts.insert({hole.Min().y, hole.Max().y});
    std::vector<Rect> holes = _holes;
    std::ranges::sort(holes, {}, &Rect::x);

    std::vector<Rect> slabs;
    for (auto from = cuts.begin(), to = std::next(from); to != cuts.end(); ++from, ++to) {
        Rect rest = Area(0, *from, WIDTH, *to - *from);
        for (const Rect& hole : holes) {
            if (!Overlap(rest, hole))
                continue;
            if (hole.x > rest.x)
                slabs.push_back(Rect::FromMinMax(rest.Min(), {hole.x, *to}));
            rest = Rect::FromMinMax({hole.Max().x, *from}, rest.Max());
        }
        if (rest.width > 0)
            slabs.push_back(rest);
    }
    return slabs;
}

void Road::Build(GameObject& level) const
{
    GameObject& road = level.CreateChild("Road");
    const auto addCollider = [&](const char* name, Rect area, game::LayerType layer, float top) {
        GameObject& object = road.CreateChild(name, Middle(area, top - COLLIDER_THICKNESS / 2));
        object.SetLayer(layer);
        object.AddComponent<engine::BoxCollider>(Vector3(area.width, COLLIDER_THICKNESS, area.height));
    };
    const std::vector<Rect> slabs = Slabs();
    for (const Rect& slab : slabs)
        addCollider("Ground", slab, game::LayerType::Ground, 0);
    // Without these, a hole's side would hold the creature back as the road's edge does.
    for (const Rect& hole : _holes)
        addCollider("Hole", hole, game::LayerType::Holes, HOLE_LIFT);

    ForEachBand(Area(0, _fromZ, WIDTH, _toZ - _fromZ), 1, STRETCH_LENGTH,
                [&](Rect stretch, bool) { BuildStretch(road, slabs, stretch); });
}

void Road::BuildStretch(GameObject& road, std::span<const Rect> slabs, Rect stretch) const
{
    MeshData mesh;
    MeshData rims;
    for (const Rect& whole : slabs) {
        const std::optional<Rect> slab = Overlap(whole, stretch);
        if (!slab)
            continue;
        Add(mesh, Shapes::Plane(slab->Size()), Middle(*slab, 0), TOP);
        Add(mesh, Shapes::Box({slab->width, THICKNESS, slab->height}), Middle(*slab, -THICKNESS / 2 - 0.04f), SIDE);
        for (const float edge : {slab->Min().x, slab->Max().x})
            if (std::abs(edge) > HALF_WIDTH - 1e-3f)
                Add(mesh, Kerb(slab->height), {edge + engine::Sign(edge) * KERB_WIDTH / 2, 0, slab->Center().y}, KERB);
        PaintHoleRims(rims, *slab);
    }
    mesh.uvs.clear();
    for (const Vector3& vertex : mesh.vertices)
        mesh.uvs.emplace_back(vertex.x / WIDTH + 0.5f, vertex.z / TEXTURE_LENGTH);

    GameObject& surface = road.CreateChild("Stretch");
    surface.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)));
    surface.AddComponent<game::CustomizableRoad>();
    if (!rims.vertices.empty())
        road.CreateChild("Rims").AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(rims)));
}

/// Warning dashes on the part of a slab that borders a hole.
void Road::PaintHoleRims(MeshData& mesh, Rect slab) const
{
    for (const Rect& hole : _holes) {
        const std::optional<Rect> rim = Overlap(slab, Rect::FromMinMax(hole.Min() - RIM_WIDTH, hole.Max() + RIM_WIDTH));
        if (!rim)
            continue;
        const bool isAlongside = slab.Min().y < hole.Max().y && slab.Max().y > hole.Min().y;
        ForEachBand(*rim, isAlongside ? 1 : 0, RIM_DASH, [&](Rect dash, bool isOdd) {
            Add(mesh, Shapes::Box({dash.width, 0.06f, dash.height}), Middle(dash, 0), 0, RIM_COLORS[isOdd]);
        });
    }
}

} // namespace content
