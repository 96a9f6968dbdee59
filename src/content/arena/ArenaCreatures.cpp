/*
 * Makes the templates for the player's creature and for its satellites, a pair for each creature
 * type. Both builders go through BuildCreature for the rig, the contacts and the triggers, and
 * differ in the creature kind, the reach and the game component they add. The player also gets
 * guidance arrows, a sign for a full load, floating currency labels and the points of its
 * formation. Parts are made before the component that is wired to them.
 */
#include "content/arena/ArenaContent.h"
#include "content/arena/Signs.h"
#include "content/creatures/CreatureRig.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "game/arena/creature/CrusherCreatureLabels.h"
#include "game/arena/creature/CrusherCreaturePlayer.h"
#include "game/arena/creature/CrusherCreatureSatellite.h"
#include "game/arena/creature/CrusherCreatureTriggers.h"
#include "game/arena/guidance/ArrowMediator.h"
#include "game/arena/guidance/Arrows.h"
#include "game/common/Enums.h"
#include "game/creature/sensors/SnakeMovementTrigger.h"
#include "game/creature/view/AlwaysLookAtCamera.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::LayerMask;
using game::CreatureType;
using game::LayerType;

namespace {

/// How far around its head a creature catches a stickman.
constexpr float PLAYER_REACH = 0.7f;
constexpr float SATELLITE_REACH = 0.5f;

void BuildCreature(GameObject& root, const CreatureKind& kind, float reach)
{
    game::CreatureHead& head = BuildCreatureRig(root, kind, HeadTurn::Instant);
    AddCreatureContacts(root);
    // The root never turns, so the trigger must reach alike in every direction.
    auto& trigger = root.RequireComponent<engine::SphereCollider>();
    trigger.SetCenter({});
    trigger.SetRadius(reach);

    const game::SnakeFoodTrigger::Wiring food{
        .layerMask = LayerMask::Of(LayerType::StickmanEnemy), .detectionDistance = 1.4f, .overlapBox = {2, 1, 2.6f}};
    // The two triggers watch different layers: one turns to interactive items, the other to
    // stickmen. The food trigger also needs the head's object, so the rig has to be built before
    // this.
    root.AddComponent<game::CrusherCreatureTriggers>({
        .rotationTrigger =
            root.AddComponent<game::SnakeRotationTrigger>({.layerMask = LayerMask::Of(LayerType::InteractiveItems)}),
        .snakeFoodTrigger = root.AddComponent<game::CrusherSnakeFoodTrigger>(food, head.Host()),
    });
}

/// Each label starts up to `scatter` to a side, or those of a feast would pile up into a smear.
game::CrusherPlusCurrencyLabel& AddPlusLabel(GameObject& root, std::string icon, Color color, float seconds,
                                             float scatter)
{
    // The captures are copies, because the template keeps this function and can run it after
    // AddPlusLabel has returned.
    const engine::Template label("Plus" + icon, [icon, color, scatter](GameObject& instance) {
        // Drawn inside the builder, so that each label gets its own offset. A scatter of 1.8
        // starts it anywhere from -1.8 to 1.8 along x, and 0 starts it in the middle.
        const engine::Vector3 start(engine::Random().Range(-scatter, scatter), 0, 0);
        AddIconLabel(AddBillboard(instance, "Label", start, {230, 90}), "Amount", {}, icon, "", color)
            .label.SetFontSize(74);
    });
    return root.CreateChild(icon + "Labels", {0, 1.6f, 0})
        .AddComponent<game::CrusherPlusCurrencyLabel>({.label = label, .moveTime = seconds, .moveHeight = 2.6f});
}

void AddOverweightLabel(GameObject& root)
{
    GameObject& label = AddBillboard(root, "Full", {0, 2.2f, 0.6f}, {190, 80});
    engine::AddRoundedBox(label, "Rim", {}, Palette::Ink, 40);
    // Inset by 6 on a box of 190 by 80, the plate is 178 by 68. Its corner radius is 6 less than
    // the rim's 40, which keeps the dark edge equally wide round the corners.
    engine::AddRoundedBox(label, "Plate", engine::Place::Fill(engine::Insets::All(6)), Palette::Red, 34);
    AddLabel(label, "Text", {}, "FULL", 54);
    root.AddComponent<game::CrusherSnakeOverweightLabel>(label);
}

template<class Arrow>
void AddArrow(game::ArrowMediator& mediator, std::string name, Color color, float invisibleDistance)
{
    GameObject& pivot = mediator.Host().CreateChild(std::move(name));
    GameObject& arrow = engine::Model::Spawn("Models/Arena/Arrow", pivot);
    // Unlit, so that an arrow shows its plain colour however the light falls on it.
    arrow.RequireComponent<engine::MeshRenderer>().SetMaterial(engine::Material::Create(color, engine::Shader::Unlit));
    mediator.AddArrow(pivot.AddComponent<Arrow>({.arrow = arrow, .invisibleDistance = invisibleDistance}));
}

/// A later arrow takes over from an earlier one. The mediator logs them by their objects' names.
void AddArrows(GameObject& root)
{
    // Just over the bodies, which would hide an arrow that points back.
    auto& mediator = root.CreateChild("Arrows", {0, 0.7f, 0}).AddComponent<game::ArrowMediator>();
    // The order of these calls is the order of rank: put a new arrow before those that should win
    // over it.
    AddArrow<game::ArrowToClosestEnemy>(mediator, "ArrowToClosestEnemy", Palette::Gold, 4.5f);
    AddArrow<game::TutorialArrowToEatItLabel>(mediator, "TutorialArrowToEatItLabel", Palette::Gold, 3.5f);
    AddArrow<game::ArrowToDestroyableBuilding>(mediator, "ArrowToDestroyableBuilding", Palette::Red, 4.5f);
    AddArrow<game::ArrowToUpgradeZone>(mediator, "ArrowToUpgradeZone", Palette::Blue, 3);
    AddArrow<game::ArrowToSellBonesZone>(mediator, "ArrowToSellBonesZone", Color::Hex(0xFF8CC6), 3);
    AddArrow<game::ArrowToNextLevel>(mediator, "ArrowToNextLevel", Color::White, 3);
}

/// Two wings, which leave the middle to the player's own body.
std::vector<engine::Ref<GameObject>> AddSatellitePoints(GameObject& root)
{
    // Each place is used twice, mirrored in x: {1.1, 0.4} gives points at x -1.1 and 1.1, both at
    // z 0.4. The ten places make twenty points. No x is below 1.1, which leaves a lane 2.2 wide,
    // and an x of 0 would put two points on one spot.
    constexpr engine::Vector2 RIGHT_WING[] = {{1.1f, 0.4f},  {1.9f, -0.3f}, {1.1f, -1.7f}, {2.7f, -1},
                                              {1.9f, -2.4f}, {1.1f, -3.8f}, {2.7f, -3.1f}, {1.9f, -4.5f},
                                              {2.7f, -5.2f}, {1.1f, -5.9f}};
    GameObject& formation = root.CreateChild("SatellitePoints");
    std::vector<engine::Ref<GameObject>> points;
    for (const engine::Vector2& place : RIGHT_WING)
        for (const float side : {-1.0f, 1.0f})
            points.emplace_back(formation.CreateChild("Point", {side * place.x, 0, place.y}));
    return points;
}

void BuildPlayer(GameObject& root, CreatureType type)
{
    BuildCreature(root, *CreatureKind::Load(type), PLAYER_REACH);
    AddArrows(root);
    AddOverweightLabel(root);
    // Both labels rise 2.6, but a gem label takes 1.4 seconds and a bone label 0.6, about 1.9
    // against 4.3 a second. Bones scatter to the sides, gems do not.
    root.AddComponent<game::CrusherCreaturePlayer>({
        .creatureType = type,
        .followTransform = root,
        .satellitePoints = AddSatellitePoints(root),
        .crusherCoinsLabel = AddPlusLabel(root, "Gem", Palette::Pink, 1.4f, 0),
        .crusherBonesLabel = AddPlusLabel(root, "Bone", Color::White, 0.6f, 1.8f),
    });
}

void BuildSatellite(GameObject& root, CreatureType type)
{
    // The young form of the same kind, with the smaller reach to match.
    BuildCreature(root, CreatureKind::Load(type)->Hatchling(), SATELLITE_REACH);
    root.AddComponent<game::CrusherCreatureSatellite>({.creatureType = type, .followTransform = root});
}

} // namespace

void RegisterArenaCreatures()
{
    for (const CreatureType type : engine::EnumValues<CreatureType>()) {
        const std::string path = "Prefabs/Game/Crusher" + engine::NameOf(type);
        // The type is captured by value, since the loop variable is gone by the time a template is
        // built.
        engine::Template::Register(path, [type](GameObject& root) { BuildPlayer(root, type); });
        engine::Template::Register(path + "Satellite", [type](GameObject& root) { BuildSatellite(root, type); });
    }
}

} // namespace content
