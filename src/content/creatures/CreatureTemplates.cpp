/*
 * Puts together the creatures that run in the levels: on top of the shared rig come a level plate,
 * sensors and whatever drives the creature. Player and enemy go through the same two helpers for
 * plate and track sensors, and in both a CreatureTriggers component is handed the sensors it works
 * with. Player creatures are registered as templates by name and built on demand. An enemy's
 * template is made on the spot from its settings and instantiated at once, with its path built
 * beside it beforehand.
 */
#include "content/creatures/CreatureTemplates.h"

#include "content/creatures/CreatureRig.h"
#include "content/pillars/Throwing.h"
#include "content/ui/Kit.h"
#include "engine/assets/Assets.h"
#include "engine/canvas/CanvasBuilder.h"
#include "engine/scene/Template.h"
#include "engine/spline/BezierPath.h"
#include "game/common/Enums.h"
#include "game/creature/ScaleTrigger.h"
#include "game/creature/movement/PathFollowHandler.h"
#include "game/creature/sensors/CreatureTriggers.h"
#include "game/creature/sensors/EnemySnakeTrigger.h"
#include "game/creature/sensors/SnakeFoodTrigger.h"
#include "game/creature/sensors/SnakeMovementTrigger.h"
#include "game/creature/sensors/SnakeObstaclesTrigger.h"
#include "game/creature/view/AlwaysLookAtCamera.h"
#include "game/creature/view/SnakeLevelPlaneController.h"
#include "game/run/level/CreaturePlayer.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::LayerMask;
using engine::Place;
using engine::Vector3;
using game::LayerType;

namespace {

// In canvas units. At 0.0072 a unit a plate of scale 1 is about 0.89 wide and 0.6 high in the
// world, and an enemy's, at 1.75, about 1.56 by 1.06.
constexpr engine::Vector2 PLATE_SIZE{124, 84};
constexpr float PLATE_RIM = 7;
// The plate is created at this height and its controller gets the same value as its lower bound,
// so the two agree from the start.
constexpr float PLATE_MIN_HEIGHT = 1.4f;
constexpr float PLATE_MAX_HEIGHT = 4.2f; ///< At a scale of 4, which no creature reaches.
constexpr float PLATE_LIFT = 0.25f;      ///< Keeps it clear of the eyes and a hat.
/// An enemy's level must be read from afar, while there is still time to steer.
constexpr float ENEMY_PLATE_SCALE = 1.75f;

// `scale` enlarges the canvas and its lift alike, but not the height range, which is the same for
// player and enemy. An enemy's plate is thus lifted by 0.44 instead of 0.25, which makes up for
// its larger lower half.
game::SnakeLevelPlaneController& AddLevelPlate(GameObject& root, float scale)
{
    // Two objects: this one carries the components that turn and place the plate, while the canvas
    // below it keeps its own fixed lift.
    GameObject& plate = root.CreateChild("LevelPlate", {0, PLATE_MIN_HEIGHT, 0.3f});
    plate.AddComponent<game::AlwaysLookAtCamera>();
    GameObject& canvas =
        engine::AddWorldCanvas(plate, "Canvas", {0, PLATE_LIFT * scale, 0}, PLATE_SIZE, 0.0072f * scale).Host();

    // A square centred on the plate's lower edge and turned by 45 degrees, so that one corner
    // sticks out below as a tip. The parts follow from back to front: the background has to come
    // after the rim that it covers, and the text last.
    engine::AddRoundedBox(canvas, "Pointer", Place::Centered({30, 30}, {0, -PLATE_SIZE.y / 2}), Color::White, 6)
        .Host()
        .SetLocalEulerAngles({0, 0, 45});
    engine::AddRoundedBox(canvas, "Rim", Place::Fill(), Color::White, 34);
    // The corner radius shrinks by the inset, 34 - 7 = 27, which keeps the white border equally
    // wide round the corners.
    engine::Image& background = engine::AddRoundedBox(canvas, "Background", Place::Fill(engine::Insets::All(PLATE_RIM)),
                                                      Color::Hex(0x7C66FF), 34 - PLATE_RIM);
    engine::Text& text =
        engine::AddText(canvas, "Level", Place::Fill(engine::Insets::All(PLATE_RIM + 2)), "", OutlinedStyle(64));
    return plate.AddComponent<game::SnakeLevelPlaneController>(
        {.levelText = text, .background = background, .minY = PLATE_MIN_HEIGHT, .maxY = PLATE_MAX_HEIGHT});
}

// Both sensors look at the layer on which dashes and pipes put their trigger boxes. Only the
// rotation sensor is returned, since that is the one CreatureTriggers is wired to.
game::SnakeRotationTrigger& AddTrackSensors(GameObject& root)
{
    const game::SnakeMovementTrigger::Wiring wiring{.layerMask = LayerMask::Of(LayerType::InteractiveItems)};
    root.AddComponent<game::SnakePathTrigger>(wiring);
    return root.AddComponent<game::SnakeRotationTrigger>(wiring);
}

void BuildPlayer(GameObject& root, game::CreatureType type)
{
    // The head is kept because the obstacle and bite sensors cast from it and not from the root.
    GameObject& head = BuildCreatureRig(root, *CreatureKind::Load(type), HeadTurn::Eased).Host();
    AddCreatureContacts(root);
    AddLevelPlate(root, 1);
    AddThrowing(root);
    // Before the sensors, so that they look from where this step has taken it.
    root.AddComponent<game::CreaturePlayer>({.followTransform = root});

    // These boxes grow with the head, and must clear the creature's own first part (0.1 ahead) at a scale of 1.8.
    root.AddComponent<game::SnakeObstaclesTrigger>(
        {.raycastRoot = head,
         .layerMask = LayerMask::Of(LayerType::Obstacles, LayerType::SnakePart),
         .detectionDistance = 0.6f,
         .overlapBox = {0.55f, 0.4f, 0.3f}});
    // Looks for body parts alone, while the obstacle sensor above takes them along with real
    // obstacles. A part can therefore be seen by both.
    auto& bite = root.AddComponent<game::EnemySnakeTrigger>({.raycastRoot = head,
                                                             .layerMask = LayerMask::Of(LayerType::SnakePart),
                                                             .zoneZShift = 0.65f,
                                                             .overlapBox = {0.8f, 0.8f, 0.55f}});
    // Much the largest box of the three, 1.6 wide and 2.8 deep, and the only one wired without a
    // raycast root.
    auto& appetite =
        root.AddComponent<game::SnakeFoodTrigger>({.layerMask = LayerMask::Of(LayerType::Food, LayerType::SnakePart),
                                                   .detectionDistance = 1.8f,
                                                   .overlapBox = {1.6f, 1, 2.8f}});
    // The track sensors are added while the arguments are evaluated, so they are on the root
    // before CreatureTriggers is.
    root.AddComponent<game::CreatureTriggers>(
        {.rotationTrigger = AddTrackSensors(root), .enemySnakeTrigger = bite, .snakeFoodTrigger = appetite});
}

} // namespace

game::SnakeEnemy& AddEnemy(GameObject& parent, Vector3 localPosition, const EnemySettings& settings)
{
    // Stays null for an enemy without a path, and is passed on like that to the PathFollowHandler.
    engine::BezierPath* path = nullptr;
    if (!settings.path.empty()) {
        std::vector<Vector3> anchors = settings.path;
        // The curve has to begin where the enemy stands. Points (0, 0, 8) and (3, 0, 16) become
        // (0, 0, 0), (0, 0, 8) and (3, 0, 16); a list that already starts at zero is left alone,
        // so no point is doubled.
        if (anchors.front() != engine::Vec::Zero)
            anchors.insert(anchors.begin(), engine::Vec::Zero);
        path = &parent.CreateChild("EnemyPath", localPosition).AddComponent<engine::BezierPath>(std::move(anchors));
    }

    // Captures by reference, which holds only because the template is instantiated before this
    // function returns. Don't register or store it.
    const engine::Template enemy("Enemy", [&](GameObject& root) {
        root.SetLocalPosition(localPosition);
        // Set by hand, as an enemy does not go through AddCreatureContacts, which does this for
        // the player.
        root.SetLayer(LayerType::Snake);
        BuildCreatureRig(root, *engine::Assets::Load<CreatureKind>("Creatures/Enemy"), HeadTurn::Eased);
        root.AddComponent<game::PathFollowHandler>({.pathCreator = path});
        root.AddComponent<game::ScaleTrigger>({.type = game::TriggerType::Add});
        root.AddComponent<game::CreatureTriggers>({.rotationTrigger = AddTrackSensors(root)});
        root.AddComponent<game::SnakeEnemy>({.snakeLevel = settings.level,
                                             .shouldSyncLevelWithPlayerUpgrades = settings.growsWithUpgrades,
                                             .snakeSpeed = settings.speed,
                                             .levelPlane = AddLevelPlate(root, ENEMY_PLATE_SCALE),
                                             .widthForFirstLevel = settings.width,
                                             .lengthForFirstLevel = settings.length});
    });
    return enemy.Instantiate<game::SnakeEnemy>(&parent);
}

void RegisterCreatures()
{
    // `type` is captured by value, because the builders run long after the loop variable is gone.
    for (const game::CreatureType type : engine::EnumValues<game::CreatureType>())
        engine::Template::Register("Prefabs/Game/" + engine::NameOf(type),
                                   [type](GameObject& root) { BuildPlayer(root, type); });
}

} // namespace content
