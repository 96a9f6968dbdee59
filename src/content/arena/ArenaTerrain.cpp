/*
 * Turns a Terrain description into one object tree of meshes, colliders and marks for the
 * navigation mesh. The flat shapes come from Outline, which traces a rounded rectangle; Face fills
 * it and Skirt hangs bands from it, while Add gathers the pieces into one mesh that Show hands to
 * a renderer. Only islands and bridges get ground colliders; barriers and blocking props go
 * through Block instead. One random stream runs through the islands and then the props, so the
 * order of those calls matters.
 */
#include "content/arena/ArenaTerrain.h"

#include "content/scenery/Scenery.h"
#include "engine/math/Random.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "game/arena/level/SeeThrough.h"
#include "game/common/Enums.h"
#include "game/run/level/CustomizableElement.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::MeshData;
using engine::Shapes;
using engine::Vector2;
using engine::Vector3;

namespace {

/// The slots of a style's island materials.
constexpr int TOP_SLOT = 0;
constexpr int SHORE_SLOT = 1;
constexpr int FOAM_SLOT = 2;

constexpr float AREA_PER_PATCH = 36;
constexpr float OBSTACLE_HEIGHT = 2;
/// The styles' props are made to be seen from the track; at that size they would hide the stickmen.
constexpr float SCENERY_SCALE = 0.72f;
/// The yaw at which a boat shows its sails.
constexpr float BROADSIDE = 110;

// Flat things on the ground, each over the last, and all under the blob shadows.
constexpr float LAYER = 0.0025f;
// Faces at one height would flicker through each other, so kinds that overlap are a step apart:
// patches lie at 0.0025 and spots at 0.02.
constexpr float PATCH_HEIGHT = 1 * LAYER;
constexpr float PATH_EDGE_HEIGHT = 2 * LAYER;
constexpr float PATH_HEIGHT = 3 * LAYER;
constexpr float FLOOR_RIM_HEIGHT = 4 * LAYER;
constexpr float FLOOR_HEIGHT = 5 * LAYER;
constexpr float RIM_HEIGHT = 6 * LAYER;
constexpr float CLEARING_HEIGHT = 7 * LAYER;
constexpr float SPOT_HEIGHT = 8 * LAYER;
constexpr float DECK_HEIGHT = 8 * LAYER;

constexpr float RIM_WIDTH = 0.2f;
constexpr Color PATH_COLOR = Color::Hex(0xFFE9B8);
constexpr Color PATH_EDGE_COLOR = Color::Hex(0xF0C880);

/// One turn round an island, clockwise from above, `outset` beyond its edge.
std::vector<Vector3> Outline(const Terrain::Island& island, float outset, float height)
{
    const Vector2 inner = island.size / 2.0f - island.round;
    constexpr Vector2 CORNERS[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    // Depends on the rounding alone, not on outset, so outlines of one island match point for
    // point, as Skirt needs. A round of 1 gives 5 points a corner; the minimum of 3 also keeps
    // pointsPerCorner - 1 from being zero.
    const int pointsPerCorner = engine::Clamp(engine::ToInt(5.5f * std::sqrt(island.round)), 3, 12);
    std::vector<Vector3> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i < pointsPerCorner; ++i) {
            const float yaw =
                90 * (static_cast<float>(corner) + static_cast<float>(i) / static_cast<float>(pointsPerCorner - 1));
            points.push_back(OnGround(island.at + inner * CORNERS[corner], height) +
                             engine::Euler(0, yaw, 0) * Vector3(0, 0, island.round + outset));
        }
    }
    return points;
}

/// Of a convex outline.
void FillOutline(MeshData& face)
{
    for (std::uint32_t i = 2; i < face.vertices.size(); ++i)
        face.indices.insert(face.indices.end(), {0, i - 1, i});
}

MeshData Face(const Terrain::Island& island, float outset, float height)
{
    MeshData face{.vertices = Outline(island, outset, height)};
    FillOutline(face);
    return face;
}

/// Bands round an island through a profile of (outset, height) points, from the top down.
MeshData Skirt(const Terrain::Island& island, std::initializer_list<Vector2> profile)
{
    MeshData skirt;
    for (const Vector2& point : profile) {
        const auto lower = static_cast<std::uint32_t>(skirt.vertices.size());
        std::ranges::copy(Outline(island, point.x, point.y), std::back_inserter(skirt.vertices));
        const auto count = static_cast<std::uint32_t>(skirt.vertices.size()) - lower;
        // The first ring has nothing above it, so bands begin with the second. With rings of 12
        // points, the last quad joins 11 and 23 to 0 and 12, as the modulo closes the turn.
        for (std::uint32_t i = 0; lower > 0 && i < count; ++i) {
            const std::uint32_t next = (i + 1) % count;
            const std::uint32_t upper = lower - count;
            skirt.indices.insert(skirt.indices.end(),
                                 {upper + i, lower + i, lower + next, upper + i, lower + next, upper + next});
        }
    }
    skirt.RecalculateNormals();
    return skirt;
}

void Add(MeshData& mesh, const MeshData& part, Color color, Vector3 position = {}, int slot = 0)
{
    mesh.Append(part, engine::Compose(position, {}, engine::Vec::One), color, slot);
}

void Show(GameObject& object, MeshData mesh)
{
    object.AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(std::move(mesh)));
}

void AddIsland(GameObject& parent, const Terrain::Island& island, engine::RandomStream& random)
{
    // Kept apart from the mesh because it is used twice, as the drawn surface and as the collider.
    // The skirts and patches are only for show.
    const MeshData top = Face(island, 0, 0);
    MeshData mesh;
    Add(mesh, top, Color::White, {}, TOP_SLOT);
    Add(mesh, Skirt(island, {{0, 0}, {0.22f, -0.1f}, {0.28f, -0.4f}}), Color::Hex(0xEBEBEB), {}, TOP_SLOT);
    Add(mesh, Skirt(island, {{0.2f, -0.38f}, {0.85f, -0.55f}, {1.15f, -0.9f}, {1.2f, -1.6f}}), Color::White, {},
        SHORE_SLOT);
    // The shore is about 1.16 out at this height, so the foam's inner edge at 1 is buried in it
    // and some 0.4 shows round the island.
    Add(mesh, Skirt(island, {{1, WATER_LEVEL + 0.03f}, {1.55f, WATER_LEVEL + 0.03f}}), Color::White, {}, FOAM_SLOT);

    // Darker patches, so that the eye has something to judge its speed by.
    const Vector2 reach = island.size / 2.0f - (island.round * 0.3f + 1.6f);
    // One patch for each 36 square units: an island of 12 by 9 gets 3.
    for (int i = engine::ToInt(island.size.x * island.size.y / AREA_PER_PATCH); i > 0; --i) {
        // A patch reaches at most 4 * 0.7 / 2 = 1.4 from its middle, less than the margin of 1.6
        // in reach. The share of the round there allows for the island's missing corners.
        const Vector2 at(random.Range(-reach.x, reach.x), random.Range(-reach.y, reach.y));
        const float radius = random.Range(0.3f, 0.7f);
        const Terrain::Island patch{island.at + at, Vector2(random.Range(2.6f, 4.0f), 2) * radius, radius};
        Add(mesh, Face(patch, 0, PATCH_HEIGHT), Color::Hex(0xF6F0FB), {}, TOP_SLOT);
    }

    GameObject& object = parent.CreateChild("Island");
    object.SetLayer(game::LayerType::Ground);
    object.AddComponent<engine::MeshCollider>(top.vertices, top.indices);
    object.AddComponent<game::CustomizableIslandSegment>();
    Show(object, std::move(mesh));
}

float LengthOf(const Terrain::Strip& strip)
{
    return engine::Distance(strip.from, strip.to);
}

/// At the strip's middle, with +z along it.
GameObject& AddStrip(GameObject& parent, std::string name, const Terrain::Strip& strip)
{
    GameObject& object = parent.CreateChild(std::move(name), OnGround((strip.from + strip.to) / 2.0f));
    object.SetLocalRotation(engine::LookRotation(OnGround(strip.to - strip.from)));
    return object;
}

/// Calls `place(index, z, pitch)` for pieces of about that length that fill the strip.
void Repeat(const Terrain::Strip& strip, float length, const std::function<void(int, float, float)>& place)
{
    // A strip 10 long with pieces of 1.4 gives 7 of pitch 1.43, centred from z = -4.29 to 4.29.
    // The minimum of 1 gives a short strip one squeezed piece and avoids a division by zero.
    const int count = std::max(1, engine::RoundToInt(LengthOf(strip) / length));
    const float pitch = LengthOf(strip) / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        place(i, pitch * (static_cast<float>(i) + 0.5f) - LengthOf(strip) / 2, pitch);
}

void AddBridge(GameObject& parent, const Terrain::Strip& strip)
{
    MeshData mesh;
    Repeat(strip, 0.7f, [&](int index, float z, float pitch) {
        const Color wood = Color::Hex(index % 2 == 0 ? 0xFFC374 : 0xF5AD5C);
        Add(mesh, Shapes::Box({strip.width, 0.3f, pitch - 0.05f}), wood, {0, DECK_HEIGHT - 0.15f, z});
    });
    for (const float side : {-strip.width / 2, strip.width / 2}) {
        Add(mesh, Shapes::Box({0.28f, 0.3f, LengthOf(strip)}), Color::Hex(0xDB8442), {side, 0.1f, 0});
        for (const float end : {-LengthOf(strip) / 2, LengthOf(strip) / 2})
            Add(mesh, Shapes::Box({0.5f, 0.8f, 0.5f}, 0.12f), Color::Hex(0xFFF4DC), {side, 0.2f, end});
    }
    GameObject& bridge = AddStrip(parent, "Bridge", strip);
    bridge.SetLayer(game::LayerType::Ground);
    // Its top is at -0.1 + 0.2 / 2 = 0, the height of the islands' colliders, so the ground runs
    // on without a step although the planks are drawn 0.02 higher.
    bridge.AddComponent<engine::BoxCollider>(Vector3(strip.width, 0.2f, LengthOf(strip)), Vector3(0, -0.1f, 0));
    Show(bridge, std::move(mesh));
}

void AddPath(GameObject& parent, const Terrain::Strip& strip)
{
    // Longer than the strip by its width, so that the round ends are centred on the strip's ends.
    // A strip 10 long and 2 wide gives 12 by 2, with arcs round z = -5 and 5.
    const Terrain::Island shape{{}, {strip.width, LengthOf(strip) + strip.width}, strip.width / 2};
    MeshData mesh;
    // All paths have their edges at one height and their fills at the next, so where paths cross,
    // the fills cover the edges and no line cuts the crossing.
    Add(mesh, Face(shape, RIM_WIDTH, PATH_EDGE_HEIGHT), PATH_EDGE_COLOR);
    Add(mesh, Face(shape, 0, PATH_HEIGHT), PATH_COLOR);
    Show(AddStrip(parent, "Path", strip), std::move(mesh));
}

void AddFloor(GameObject& parent, const Terrain::Floor& floor)
{
    MeshData mesh;
    Add(mesh, Face(floor, RIM_WIDTH, FLOOR_RIM_HEIGHT), Color::White);
    Add(mesh, Face(floor, 0, FLOOR_HEIGHT), floor.color);
    Show(parent.CreateChild("Floor"), std::move(mesh));
}

/// A row of copies of a model that is `length` long along z and one unit wide, stretched to fill the strip.
void AddBarrier(GameObject& parent, const Terrain::Strip& strip, const std::string& model, float length)
{
    GameObject& barrier = AddStrip(parent, "Barrier", strip);
    Repeat(strip, length, [&](int, float z, float pitch) {
        // A hedge piece of 1.5 at a pitch of 1.43 is scaled by 0.95 along z, so that it just meets
        // its neighbours.
        engine::Model::Spawn(model, barrier, {0, 0, z}).SetLocalScale({strip.width, 1, pitch / length});
    });
    Block(barrier, {strip.width, LengthOf(strip)});
}

void AddProps(GameObject& parent, const Terrain::Prop& prop, engine::RandomStream& random)
{
    // A name that is a PropKind makes a piece of scenery; other names are taken as the model to
    // spawn.
    const std::optional<PropKind> kind = engine::ParseEnum<PropKind>(prop.model);
    // Places that follow each other get successive variants, counted on from a random start.
    int variant = random.Range(0, 8);
    for (const Vector2& at : prop.at) {
        // The place stays unturned and unscaled and the model hangs under it, so neither the yaw
        // nor the scale changes the blocked footprint.
        GameObject& place = parent.CreateChild("Prop", OnGround(at));
        GameObject& model = kind ? AddProp(place, *kind, {0, *kind == PropKind::Afloat ? WATER_LEVEL : 0, 0}, variant++)
                                 : engine::Model::Spawn(prop.model, place);
        model.SetLocalScale(prop.scale * (kind ? SCENERY_SCALE : 1));
        // value_or works out its argument even if a yaw is given, so each place uses up one draw
        // and fixing a yaw leaves the later props as they were.
        model.SetLocalEulerAngles(
            {0, prop.yaw.value_or((kind == PropKind::Afloat ? BROADSIDE : 0) + random.Range(-25.0f, 25.0f)), 0});
        if (prop.blocks > 0) {
            Block(place, Vector2(prop.blocks));
            place.AddComponent<game::SeeThrough>();
        }
    }
}

} // namespace

GameObject& AddTerrain(GameObject& parent, const Terrain& terrain)
{
    GameObject& root = parent.CreateChild("Terrain");
    // Seeded by the number of islands, so the same terrain comes out alike each time. The islands
    // draw first: a change in the number of patches on one also shifts the draws of the props.
    engine::RandomStream random(terrain.islands.size());
    for (const Terrain::Island& island : terrain.islands)
        AddIsland(root, island, random);
    for (const Terrain::Floor& floor : terrain.floors)
        AddFloor(root, floor);
    for (const Terrain::Strip& bridge : terrain.bridges)
        AddBridge(root, bridge);
    for (const Terrain::Strip& path : terrain.paths)
        AddPath(root, path);
    for (const Terrain::Strip& hedge : terrain.hedges)
        AddBarrier(root, hedge, "Models/Arena/Hedge", 1.5f);
    for (const Terrain::Strip& fence : terrain.fences)
        AddBarrier(root, fence, "Models/Arena/Fence", 1.4f);
    for (const Terrain::Strip& wall : terrain.walls)
        AddBarrier(root, wall, "Models/Arena/Wall", 1.3f);
    for (const Terrain::Prop& prop : terrain.props)
        AddProps(root, prop, random);
    return root;
}

void AddClearing(GameObject& parent, const Terrain::Island& shape, Color color, Color rim)
{
    MeshData mesh;
    Add(mesh, Face(shape, CLEARING_RIM_WIDTH, RIM_HEIGHT), rim);
    Add(mesh, Face(shape, 0, CLEARING_HEIGHT), color);
    Show(parent.CreateChild("Clearing"), std::move(mesh));
}

void AddSpots(GameObject& parent, std::span<const Vector3> places, float radius, Color color)
{
    constexpr int SIDES = 6;
    MeshData spot;
    // A hexagon of points 60 degrees apart, in the same turn as Outline so that it faces the same
    // way. The height is part of the shape, so places are given at ground level.
    for (int i = 0; i < SIDES; ++i)
        spot.vertices.push_back(engine::Euler(0, 360.0f * static_cast<float>(i) / SIDES, 0) *
                                Vector3(0, SPOT_HEIGHT, radius));
    FillOutline(spot);

    MeshData mesh;
    for (const Vector3& place : places)
        Add(mesh, spot, color, place);
    Show(parent.CreateChild("Spots"), std::move(mesh));
}

void Block(GameObject& object, Vector2 size)
{
    // OnGround turns the footprint into a box of (x, 2, z), and raising it by half its height
    // stands it on the object's origin instead of sinking it halfway.
    object.AddComponent<engine::BoxCollider>(OnGround(size, OBSTACLE_HEIGHT), Vector3(0, OBSTACLE_HEIGHT / 2, 0));
    object.AddComponent<engine::NavMeshModifier>("Not Walkable");
}

} // namespace content
