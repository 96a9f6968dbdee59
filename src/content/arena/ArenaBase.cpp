/*
 * Builds the island that the player comes back to: water, ground, three pads with something to do
 * on each, the entrance and the hints. BuildArenaBase puts the scenery and the navigation parts
 * down first and then adds the level controller, whose wiring creates the camera, the player's
 * root and the pads as it is filled in. Each pad is a trigger with a flat picture on the ground,
 * made by MakePad, and two of them have a stall behind them. Positions come from the constants at
 * the top, which pads and hints share.
 */
#include "content/arena/ArenaContent.h"
#include "content/arena/ArenaTerrain.h"
#include "content/arena/Signs.h"
#include "content/scenery/Scenery.h"
#include "engine/assets/Assets.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/arena/guidance/TutorialLabels.h"
#include "game/arena/level/CrusherLevelController.h"
#include "game/arena/level/SeeThrough.h"
#include "game/arena/points/CrusherBase.h"
#include "game/arena/points/CrusherNextLevelPoint.h"
#include "game/arena/points/CrusherSellBonesPoint.h"
#include "game/arena/points/CrusherUpgradesPoint.h"
#include "game/common/CollisionHandler.h"

namespace content {

using engine::Color;
using engine::GameObject;
using engine::Place;
using engine::Vector2;
using engine::Vector3;

namespace {

// Where things stand on the island of Arena/BaseTerrain.
constexpr Vector3 PLAYER_START{0, 0, -4.5f};
// The sell and upgrade pads mirror each other across x = 0. With STALL added, their stalls stand
// at z = -5.6 + 3.1 = -2.5, between the pads and the entrance at z = 1.
constexpr Vector3 SELL_POINT{-3.7f, 0, -5.6f};
constexpr Vector3 UPGRADE_POINT{3.7f, 0, -5.6f};
constexpr Vector3 NEXT_LEVEL_POINT{0, 0, -10.2f};
constexpr Vector3 ENTRANCE{0, 0, 1};
/// From a pad to the stall behind it.
constexpr Vector3 STALL{0, 0, 3.1f};
// Has the same z offset as STALL, so a hint whose parent stands at a pad floats above the stall,
// not above the pad.
constexpr Vector3 HINT{0, 4.6f, 3.1f};

constexpr float PAD_RADIUS = 1.65f;
/// The creature stands on a pad wherever it is drawn, its rim included.
constexpr float PAD_AREA_RADIUS = PAD_RADIUS + CLEARING_RIM_WIDTH;
constexpr int BONE_PRICE = 5;

/// Makes `point` a round trigger with a picture on the ground. Returns the picture's canvas.
GameObject& MakePad(GameObject& point, Color color, std::string_view icon, std::string caption)
{
    // A corner radius of half the side turns the square into a circle: 3.3 by 3.3 with corners of
    // 1.65.
    AddClearing(point, {{}, Vector2(2 * PAD_RADIUS), PAD_RADIUS}, color);
    engine::Canvas& canvas = engine::AddWorldCanvas(point, "Pad", {0, 0.07f, 0}, Vector2(230 * PAD_RADIUS));
    // Part of the ground, which the interface's boxes cover as they cover the rest of it.
    canvas.SetFadesUnderBands(false);
    GameObject& picture = canvas.Host();
    // Lays the upright canvas flat. The icon and the caption are its children and turn with it, so
    // they are placed in the canvas's own plane.
    picture.SetLocalEulerAngles({90, 0, 0});
    AddIcon(picture, icon, Place::Centered({170, 170}, {0, 42}));
    AddLabel(picture, "Caption", Place::Centered({250, 80}, {0, -76}), std::move(caption), 66);
    return picture;
}

// Stands `model` behind the pad and blocks a footprint of 2.2 by 1.6 around it. The stall is
// returned because a caller may need a part inside the model, as the sell point needs the
// grinder's mouth.
GameObject& AddStall(GameObject& point, const std::string& model)
{
    GameObject& stall = engine::Model::Spawn(model, point, STALL);
    Block(stall, {2.2f, 1.6f});
    stall.AddComponent<game::SeeThrough>();
    return stall;
}

// The bones and their effect share one target, the "Mouth" inside the grinder's model, so a new
// model must keep a part of that name. The example bone is handed over as a function that builds
// the model into whatever object it is given.
game::CrusherSellBonesPoint& AddSellPoint(GameObject& root)
{
    GameObject& point = root.CreateChild("SellPoint", SELL_POINT);
    MakePad(point, Color::Hex(0xFF8CC6), "Bone", "SELL");
    GameObject& mouth = AddStall(point, "Models/Arena/Grinder").Require("Mouth");
    return point.AddComponent<game::CrusherSellBonesPoint>(
        game::CrusherSellBonesPoint::Wiring{
            .settings = engine::Assets::Load<game::SellPointSettings>("Configs/SellPointSettings"),
            .boneTarget = mouth,
            .boneFXTarget = mouth,
            .boneExample = {"Bone", [](GameObject& bone) { engine::Model::Build("Models/Arena/Bone", bone); }},
            .bonePrice = BONE_PRICE,
        },
        PAD_AREA_RADIUS);
}

game::CrusherUpgradesPoint& AddUpgradePoint(GameObject& root)
{
    GameObject& point = root.CreateChild("UpgradePoint", UPGRADE_POINT);
    GameObject& pad = MakePad(point, Palette::Blue, "Up", "UPGRADE");
    engine::Image& progress = engine::AddImage(pad, "Progress", {}, "Sprites/Ui/Ring", Palette::Gold);
    // The ring was added after the icon and the caption. As the first sibling it is drawn before
    // them, and so lies beneath them when it fills.
    progress.Host().SetAsFirstSibling();
    progress.SetFillMethod(engine::FillMethod::Radial);
    progress.SetFillAmount(0);
    AddStall(point, "Models/Arena/Workshop");
    return point.AddComponent<game::CrusherUpgradesPoint>(
        game::CrusherUpgradesPoint::Wiring{.progress = progress, .fillTime = 0.6f}, PAD_AREA_RADIUS);
}

game::CrusherNextLevelPoint& AddNextLevelPoint(GameObject& root)
{
    GameObject& point = root.CreateChild("NextLevelPoint", NEXT_LEVEL_POINT);
    MakePad(point, Color::Hex(0xFF7A3D), "Flag", "NEXT");
    engine::Model::Spawn("Models/Arena/Ferry", point);
    // The whole point starts inactive, pad and ferry included, and needs to be activated before
    // the player can use it. The component gets the point itself as its first argument.
    point.SetActive(false);
    return point.AddComponent<game::CrusherNextLevelPoint>(point, PAD_AREA_RADIUS);
}

void AddTutorialLabels(GameObject& root)
{
    GameObject& upgrade = root.CreateChild("UpgradeHint", UPGRADE_POINT);
    // This label has to exist before the sell label, which takes a reference to it. Both hang on
    // objects of their own at the pads' positions, not on the pads, so they do not depend on the
    // pads having been created.
    auto& upgradeLabel =
        upgrade.AddComponent<game::UpgradeTutorialLabel>({.label = AddHint(upgrade, "Label", HINT, "UPGRADE!", "Up")});
    GameObject& sell = root.CreateChild("SellHint", SELL_POINT);
    const game::TutorialLabel::Wiring wiring{.label = AddHint(sell, "Label", HINT, "SELL HERE!", "Bone")};
    sell.AddComponent<game::SellBonesTutorialLabel>(wiring, upgradeLabel);
}

// Creates a box that reports contacts without stopping anything, and returns its handler for the
// wiring of whoever reacts to it.
game::CollisionHandler& AddTrigger(GameObject& root, std::string name, Vector3 position, Vector3 size)
{
    GameObject& trigger = root.CreateChild(std::move(name), position);
    trigger.AddComponent<engine::BoxCollider>(size).SetTrigger(true);
    return trigger.AddComponent<game::CollisionHandler>();
}

} // namespace

void BuildArenaBase(GameObject& root)
{
    AddWater(root, {0, WATER_LEVEL, 20}, {300, 300});
    AddTerrain(root, *engine::Assets::Load<Terrain>("Arena/BaseTerrain"));
    // Centred on z = -7 with a depth of 20, the zone reaches from z = -17 to 3. That takes in the
    // player's start, all three pads and the entrance; move one of them out of that range and the
    // zone must follow.
    root.CreateChild("BaseZone", {0, 0, -7})
        .AddComponent<engine::NavMeshModifierVolume>("BaseZone", Vector3(30, 4, 20));
    root.AddComponent<engine::NavMeshSurface>({});
    root.AddComponent<game::CrusherBase>(AddTrigger(root, "Entrance", ENTRANCE, {8, 3, 0.5f}));
    AddTutorialLabels(root);

    // The members are initialised in the order written, so the children under the root are created
    // in that order too. The death trigger spans y = -9 to -7 and is as wide as the water, with
    // the same centre, so a fall from any edge of the island ends in it.
    root.AddComponent<game::CrusherLevelController>({
        .deathTrigger = AddTrigger(root, "DeathTrigger", {0, -8, 20}, {300, 2, 300}),
        .levelCamera = root.CreateChild("LevelCamera")
                           .AddComponent<engine::VirtualCamera>({.damping = Vector3(0.3f), .fieldOfView = 50}),
        .arenaParent = root.CreateChild("ArenaParent"),
        .playerRoot = root.CreateChild("PlayerRoot", PLAYER_START),
        .sellBonesPoint = AddSellPoint(root),
        .upgradePoint = AddUpgradePoint(root),
        .nextLevelPoint = AddNextLevelPoint(root),
    });
}

} // namespace content
