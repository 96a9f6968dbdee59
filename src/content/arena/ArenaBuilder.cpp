/*
 * Turns an ArenaFile into the objects of one arena: terrain, enemy zones, the buildings that
 * enemies come from and an optional hint. Zones are built before buildings, because a building may
 * name the zone that it works with. The spots painted on the ground come from the game's own
 * layout functions, fed with the same rows, counts and angles as the components, so the marks and
 * the layout must be changed together. The enemy's type picks a livery, which sets the model and
 * the colours throughout.
 */
#include "content/arena/ArenaBuilder.h"

#include "content/arena/ArenaTerrain.h"
#include "content/arena/Signs.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Model.h"
#include "game/arena/guidance/TutorialLabels.h"
#include "game/arena/level/CrusherArena.h"
#include "game/arena/level/CrusherEnemySpawnBuilding.h"
#include "game/arena/level/CrusherEnemySpawnZone.h"
#include "game/arena/level/PlaceLayouts.h"
#include "game/arena/level/SeeThrough.h"
#include "game/arena/ui/ProgressLabel.h"

namespace content {

using engine::Anchor;
using engine::Color;
using engine::GameObject;
using engine::Place;
using engine::Vector2;

namespace {

/// What tells the three sizes of stickman apart from afar.
struct Livery {
    const char* building;
    float signHeight;
    const char* textColor;
    Color ground, rim;
    float spotRadius;
};
// Indexed by the value of game::EnemyType, so the entries must stay in the order of that enum. A
// new type needs an entry here and a colour in the progress sign's list.
constexpr Livery LIVERIES[] = {
    {"Models/Arena/Hut", 5.1f, "#FF9CC4", Color::Hex(0xFFF4EC), Color::Hex(0xFF8FB8), 0.33f},
    {"Models/Arena/House", 5.4f, "#7CCBFF", Color::Hex(0xDDF3FF), Color::Hex(0x6DBBFF), 0.42f},
    {"Models/Arena/Tower", 6.6f, "#E3A8FF", Color::Hex(0xF8E8FF), Color::Hex(0xCB8CFF), 0.58f},
};

constexpr float BUILDING_WIDTH = 2.7f;
// Just inside the front wall, which is at half the width, z = -1.35. The doorstep below lies the
// same 1.35 in front of that wall.
constexpr float DOOR_Z = -1.3f;
constexpr float DOORSTEP_Z = -2.7f;
constexpr float CLEARING_MARGIN = 0.9f;
constexpr float EAT_HINT_REACH = 1.5f;

const Livery& LiveryOf(game::EnemyType type)
{
    return LIVERIES[static_cast<int>(type)];
}

// The spots take the ground's colour moved 30% of the way to the rim's, so they stand out from the
// clearing but less than its edge does.
void MarkPlaces(GameObject& container, const std::vector<engine::Vector3>& places, const Livery& livery)
{
    AddSpots(container, places, livery.spotRadius, engine::Lerp(livery.ground, livery.rim, 0.3f));
}

// A container's collider only lays its places out, so it is kept out of the physics and the navigation mesh.

void AddGridShape(GameObject& container, const ArenaFile::Grid& grid, const Livery& livery)
{
    container.AddComponent<engine::BoxCollider>(OnGround(grid.size, 1), OnGround(grid.at)).SetEnabled(false);
    // The margin goes on both sides: a grid of 6 by 4 gets a clearing of 7.8 by 5.8, its corners
    // rounded by 0.9.
    AddClearing(container, {grid.at, grid.size + 2 * CLEARING_MARGIN, CLEARING_MARGIN}, livery.ground, livery.rim);
    MarkPlaces(container, game::GridPlaces(OnGround(grid.at), OnGround(grid.size), grid.rows, grid.lines), livery);
}

// Draws a circle as a square whose corner radius is half its side: a radius of 3 gives 3.9 with
// the margin, and a square of 7.8. It leaves the places unmarked, since rings and arcs lay them
// out differently, and the callers do that.
void AddRoundShape(GameObject& container, float radius, const Livery& livery)
{
    container.AddComponent<engine::SphereCollider>(radius).SetEnabled(false);
    const float outer = radius + CLEARING_MARGIN;
    AddClearing(container, {{}, Vector2(2 * outer), outer}, livery.ground, livery.rim);
}

// A zone is either a grid or a set of rings. The grid is looked at first, and a zone without one
// must have rings, which are then read without a further test.
game::CrusherEnemySpawnZone& AddZone(GameObject& parent, const ArenaFile::Zone& zone)
{
    GameObject& object = parent.CreateChild("Zone", OnGround(zone.at));
    const Livery& livery = LiveryOf(zone.type);
    if (zone.grid) {
        AddGridShape(object, *zone.grid, livery);
        return object.AddComponent<game::CrusherEnemySpawnZoneBox>(zone.type, zone.start, zone.grid->rows,
                                                                   zone.grid->lines);
    }
    AddRoundShape(object, zone.rings->radius, livery);
    MarkPlaces(object, game::RingPlaces({}, zone.rings->radius, zone.rings->counts), livery);
    return object.AddComponent<game::CrusherEnemySpawnZoneRound>(zone.type, zone.start, zone.rings->counts);
}

// The dial is 110 wide and centred 55 from the left edge, so it covers 0 to 110. The pill starts
// at 40, behind the dial, and the count's box at 116, just past it. Later children lie over
// earlier ones, which is why the stickman is added after the ring.
game::ProgressLabel& AddProgressSign(GameObject& parent, float height)
{
    GameObject& sign = AddBillboard(parent, "Progress", {0, height, 0}, {300, 110});
    AddPill(sign, "Pill", Place::Fill({40, 14, 0, 14}));
    GameObject& dial =
        engine::AddImage(sign, "Dial", Place::At(Anchor::Left, {55, 0}, {110, 110}), "Sprites/Ui/Disc", Palette::Ink)
            .Host();
    engine::Image& timer =
        engine::AddImage(dial, "Timer", Place::Fill(engine::Insets::All(6)), "Sprites/Ui/Ring", Palette::Green);
    timer.SetFillMethod(engine::FillMethod::Radial);
    AddIcon(dial, "Stickman", Place::Centered({62, 62}));
    return sign.AddComponent<game::ProgressLabel>({
        .typeColors = {LIVERIES[0].textColor, LIVERIES[1].textColor, LIVERIES[2].textColor},
        .image = timer,
        .text = AddLabel(sign, "Count", Place::Fill({116, 0, 22, 0}), "", 58),
    });
}

// `movingZone` is null for a building that names no zone. The yaw is set on the outer object, so
// the door, the doorstep and the grid or arc all turn with the model.
void AddBuilding(GameObject& parent, const ArenaFile::Building& building, game::CrusherEnemySpawnZone* movingZone)
{
    GameObject& object = parent.CreateChild("Building", OnGround(building.at));
    object.SetLocalEulerAngles({0, building.yaw, 0});
    const Livery& livery = LiveryOf(building.type);
    GameObject& model = engine::Model::Spawn(livery.building, object);
    model.AddComponent<game::SeeThrough>();
    // The names must match the parts of the model letter for letter, "Exhousted" included.
    GameObject& whole = model.Require("Default");
    GameObject& exhausted = model.Require("Exhousted");
    // Obstacle and shadow belong to the two standing states, not to the building as a whole, so
    // the "Destroyed" part has neither.
    for (GameObject* standing : {&whole, &exhausted}) {
        Block(*standing, Vector2(BUILDING_WIDTH));
        standing->AddComponent<engine::BlobShadow>({.size = Vector2(BUILDING_WIDTH * 1.7f), .opacity = 0.22f});
    }

    const game::CrusherEnemySpawnBuilding::Wiring wiring{
        .enemyType = building.type,
        .startCount = building.start,
        .maxSpawnCount = building.budget,
        .rewardMoneyCount = building.reward,
        .baseSpawnDelay = building.delay,
        .spawnPoint = object.CreateChild("SpawnPoint", {0, 0, DOOR_Z}),
        .mediumPoint = object.CreateChild("MediumPoint", {0, 0, DOORSTEP_Z}),
        .movingZone = movingZone,
        .buildingStates = {whole, exhausted, model.Require("Destroyed")},
        .progress = AddProgressSign(whole, livery.signHeight),
    };
    // A grid lies at its own place beside the building, so the building gets a small clearing as
    // well, 2.7 + 1.4 = 4.1 a side. An arc is centred on the building, and its round clearing
    // serves for both. A building without a grid must have an arc.
    if (const auto& grid = building.grid) {
        AddClearing(object, {{}, Vector2(BUILDING_WIDTH + 1.4f), 1.2f}, livery.ground, livery.rim);
        AddGridShape(object, *grid, livery);
        object.AddComponent<game::CrusherEnemySpawnerBuildingBox>(wiring, grid->rows, grid->lines);
    } else {
        AddRoundShape(object, building.arc->radius, livery);
        MarkPlaces(object, game::ArcPlaces({}, building.arc->radius, building.arc->count, building.arc->angle), livery);
        object.AddComponent<game::CrusherEnemySpawnerBuildingRound>(wiring, building.arc->count, building.arc->angle);
    }
}

void AddEatHint(GameObject& parent, Vector2 at)
{
    GameObject& object = parent.CreateChild("EatHint", OnGround(at));
    const game::TutorialLabel::Wiring wiring{.hideOnAwake = false,
                                             .label = AddHint(object, "Label", {0, 3.2f, 0}, "EAT THEM!", "Stickman")};
    object.AddComponent<game::EatEnemiesTutorialLabel>(wiring, EAT_HINT_REACH);
}

} // namespace

void BuildArena(GameObject& root, const ArenaFile& file)
{
    AddTerrain(root, file.terrain);
    GameObject& enemies = root.CreateChild("Enemies");
    // Used only while building, to find a zone by its name. If two zones share a name both are
    // created, but buildings get the later one.
    std::map<std::string, game::CrusherEnemySpawnZone*> zones;
    for (const ArenaFile::Zone& zone : file.zones)
        zones[zone.name] = &AddZone(enemies, zone);
    // An empty name means no zone. A name that no zone has makes at() throw std::out_of_range,
    // which stops the build.
    for (const ArenaFile::Building& building : file.buildings)
        AddBuilding(enemies, building, building.zone.empty() ? nullptr : zones.at(building.zone));
    if (file.eatHint)
        AddEatHint(root, *file.eatHint);
    // Added last, when the container already holds all the zones and buildings.
    root.AddComponent<game::CrusherArena>(enemies);
}

} // namespace content
