/*
 * Checks a finish's settings and lays out its scene beyond the finish line. PathFinish::Build
 * drives one short-lived PathBuilder, which appends stages from the line outwards; the stages
 * collect path elements, cameras and effects in wirings that Complete hands to the controllers. A
 * running end point and a running distance carry the layout from stage to stage, so the cylinders
 * must be added in order, the chest after them and Complete last. RoadPastLine and Length tell the
 * level how far its road, scenery and water reach, and have to agree with what the builder lays.
 */
#include "content/levels/PathFinish.h"

#include "content/levels/Piece.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Model.h"
#include "engine/scene/Template.h"
#include "engine/spline/BezierPath.h"
#include "game/common/CollisionHandler.h"
#include "game/common/Constants.h"
#include "game/creature/view/AlwaysLookAtCamera.h"
#include "game/run/balloons/AnzuBalloonControllerOnFinish.h"
#include "game/run/balloons/AnzuBalloonWaypoint.h"
#include "game/run/finish_path/CompletePathPointer.h"
#include "game/run/finish_path/FinishCamerasController.h"
#include "game/run/finish_path/FinishChestController.h"
#include "game/run/finish_path/FinishCompleteFXController.h"
#include "game/run/finish_path/FinishPath.h"
#include "game/run/finish_path/LevelFinishController.h"
#include "game/run/finish_path/LinePathElement.h"
#include "game/run/finish_path/ScrewPathElement.h"
#include "game/run/level/CustomizableElement.h"
#include "game/ui/screens/UIStateListner.h"

#include <numeric>

namespace content {

using engine::GameObject;
using engine::Model;
using engine::Vector3;
using game::ScrewPathElement;

namespace {

constexpr float ROAD_PAST_LINE = 11;
// Local to the finish line. Its z is 4 more than ROAD_PAST_LINE, so the path begins clear of the
// road's end.
constexpr Vector3 PATH_START{0, 0.5f, 15};
constexpr float HELIX_RADIUS = 1.25f;
// Has to stay whole. AddCylinder moves the end in height and along z only; with 2.5 turns a helix
// would end a diameter, 2.5, to the side, while the next one would still start at x = 0.
constexpr float HELIX_TURNS = 2;
constexpr float HELIX_STEP = 1.1f; ///< The widest body's diameter.
// Two turns of 1.1 lift the path by 2.2 at each cylinder, so after five it runs 11 above its
// start.
constexpr float HELIX_RISE = HELIX_TURNS * HELIX_STEP;
/// From the end of a cylinder's helix up to its cap.
constexpr float CAP_CLEARANCE = 0.8f;
constexpr float CHEST_RADIUS = 2.3f;
/// Round the chest's back, until the head faces the camera.
constexpr float CHEST_TURNS = 0.62f;
constexpr float PLATFORM_BELOW_PATH = 0.5f;

/// Where the column under `axis` meets the water.
void AddFoam(GameObject& axis, float scale)
{
    // The axis is a child of the finish, which stands at height 0, so taking off the axis's own
    // height brings the foam to the water: under an axis 2.7 up it sits at WATER_LEVEL - 2.7.
    Model::Spawn("Models/Finish/Foam", axis, {0, Road::WATER_LEVEL - axis.LocalPosition().y, 0})
        .SetLocalScale({scale, 1, scale});
}

/// Builds the stages in order. The path runs straight along x = 0 and climbs at each cylinder, which stand to its
/// left and right in turn: after whole turns a helix leaves as it was entered.
class PathBuilder {
public:
    explicit PathBuilder(GameObject& root) : _root(root) {}

    void AddCylinder(int index, float gapBehind);
    void AddChest();
    game::LevelFinishController& Complete();

private:
    /// Winds about a new object beside the path's present end, and returns that object.
    GameObject& AddHelix(float side, float radius, float turns, float step);
    void AddElement(game::IPathElement& element, GameObject& object);
    void AddStageCameras(Vector3 focus, float side, float gapBehind);
    void AddBalloon(Vector3 localPosition);
    game::FinishCompleteFXController& AddConfetti();

    GameObject& _root;
    // Where the next helix is entered, local to the root. AddHelix only reads it; AddCylinder
    // moves it on.
    Vector3 _end = PATH_START;
    // Length of path laid so far, helices and gaps together. Checkpoints are measured in it.
    float _distance = 0;
    // Empty until the first helix is laid, which is how AddHelix knows that there is no gap to
    // bridge yet.
    engine::Ref<ScrewPathElement> _lastHelix;
    game::FinishPath::Wiring _path;
    game::FinishCamerasController::Wiring _cameras;
    game::LevelFinishController::Wiring _finish;
};

void PathBuilder::AddElement(game::IPathElement& element, GameObject& object)
{
    // Rebuilt first, as its length is read just below. Elements must arrive in the order they are
    // travelled, because the list and the distance both grow by appending.
    element.Rebuild();
    _path.elements.emplace_back(object);
    _distance += element.Length();
}

GameObject& PathBuilder::AddHelix(float side, float radius, float turns, float step)
{
    // A helix on the left has its axis at x = -radius and is entered at its right-hand point,
    // angle 0; one on the right is its mirror image, entered at 180 and wound the other way. Both
    // entries therefore fall on x = 0.
    GameObject& axis = _root.CreateChild("Helix", _end + Vector3(side * radius, 0, 0));
    auto& helix = axis.AddComponent<ScrewPathElement>(
        {.radius = radius,
         .startPointAngle = side < 0 ? 0.0f : 180.0f,
         .verticalStep = step,
         .turnCount = turns,
         .direction = side < 0 ? game::RotationDirection::CounterClockwise : game::RotationDirection::Clockwise});

    // The line needs the helices at both its ends, so it can be made only once the new one exists.
    // It still has to be appended before that helix, since it is travelled first.
    if (_lastHelix) {
        GameObject& gap = _root.CreateChild("Gap");
        gap.AddComponent<engine::BezierPath>();
        AddElement(gap.AddComponent<game::LinePathElement>({.firstBasePoint = {_lastHelix, game::LinePointType::End},
                                                            .secondBasePoint = {helix, game::LinePointType::Start}}),
                   gap);
    }
    AddElement(helix, axis);
    _lastHelix = helix;
    return axis;
}

void PathBuilder::AddCylinder(int index, float gapBehind)
{
    const float side = index % 2 == 0 ? -1 : 1;
    GameObject& axis = AddHelix(side, HELIX_RADIUS, HELIX_TURNS, HELIX_STEP);
    // The distance already includes this helix, so its start is found by taking its length off
    // again. For the first cylinder the two checkpoints lie at 0 and at the helix's length; only
    // the first of each pair carries the axis.
    _path.targetPathCheckPoints.push_back({{_distance - _lastHelix->Length()}, axis});
    _path.targetPathCheckPoints.push_back({{_distance}, nullptr});

    // The model hangs down from its cap, far enough to stand in the water at any height.
    GameObject& column = Model::Spawn("Models/Finish/Cylinder", axis, {0, HELIX_RISE + CAP_CLEARANCE, 0});
    AddFoam(axis, 1);
    _finish.finishCylinders.emplace_back(column.AddComponent<game::CustomizableFinishCylinder>(
        {.meshRenderer = column.RequireComponent<engine::MeshRenderer>(), .index = index}));
    GameObject& sign = column.CreateChild("Multiplier", {0, 1.3f, 0});
    sign.AddComponent<game::AlwaysLookAtCamera>();
    AddSignText(sign, {}, {3, 1.9f}, fmt::format("×{}", index + 1), engine::Color::Hex(0x2E2560));

    GameObject& burst = column.CreateChild("Burst", {0, 1, 0});
    burst.AddComponent<engine::ParticleSystem>("Effects/Finish/Multiplier");
    burst.SetActive(false);
    _finish.multilpiersFX.emplace_back(burst);
    _finish.fxPoints.emplace_back(axis.CreateChild("ConfettiPoint"));

    // The cameras and the balloon are placed from the top of the helix, so the height goes up
    // before them. The step along z waits until they are done, or they would be placed at the next
    // stage.
    _end.y += HELIX_RISE;
    AddStageCameras(_end, side, gapBehind);
    // The last one waits past the chest, or it would fly through the chest's camera on its way into the picture.
    const bool isLast = index + 1 == PathFinish::CYLINDERS;
    AddBalloon(_end + Vector3(isLast ? -8 : -7, 1.5f, isLast ? gapBehind : 9));
    _end.z += gapBehind;
}

void PathBuilder::AddStageCameras(Vector3 focus, float side, float gapBehind)
{
    // The one looks past the cylinder along the gap; the other watches the creature coil back, and meets its face.
    _cameras.cameras.emplace_back(AddFinishCamera(_root, focus + Vector3(5.5f + side * 1.75f, 7.5f, -11),
                                                  focus + Vector3(0, -1, gapBehind * 0.16f), 0.85f));
    // The side is negated to watch from across the path: for a cylinder on the left, side -1, the
    // camera stands at x = 11.5 and aims at x = -0.6.
    _cameras.endCameras.emplace_back(
        AddFinishCamera(_root, focus + Vector3(-side * 11.5f, 4, -2), focus + Vector3(side * 0.6f, -0.3f, 0), 1.2f));
}

void PathBuilder::AddBalloon(Vector3 localPosition)
{
    GameObject& waypoint = _root.CreateChild("BalloonWaypoint", localPosition);
    auto& balloon = engine::Template(game::Constants::Paths::Common::ANZU_BALLON_ON_FINISH)
                        .Instantiate<game::AnzuBalloonControllerOnFinish>(&waypoint);
    _finish.anzuBalloonWaypoints.emplace_back(
        waypoint.AddComponent<game::AnzuBalloonWaypoint>({.anzuBalloonControllerOnFinish = balloon}));
}

void PathBuilder::AddChest()
{
    // A step of 0 keeps this helix flat, and 0.62 of a turn is about 223 degrees. It therefore
    // ends away from x = 0, and no further stage can follow it.
    GameObject& axis = AddHelix(1, CHEST_RADIUS, CHEST_TURNS, 0);
    const Vector3 floor(0, -PLATFORM_BELOW_PATH, 0);
    GameObject& platform = Model::Spawn("Models/Finish/Platform", axis, floor);
    platform.AddComponent<game::CustomizableFinishPlatform>(
        {.meshRenderer = platform.RequireComponent<engine::MeshRenderer>()});

    AddFoam(axis, 1.7f);
    GameObject& chest = Model::Spawn("Models/Finish/Chest", axis, floor);
    chest.Require("Shine").AddComponent<engine::ParticleSystem>("Effects/Finish/Treasure");
    auto& animator = chest.RequireComponent<engine::Animator>();
    // The handler takes no argument, so whichever event the animation raises turns the shine on.
    animator.OnAnimationEvent.Subscribe(chest, [&chest] { chest.Require("Shine").SetActive(true); });
    _finish.chestController = chest.AddComponent<game::FinishChestController>({.animator = animator});

    const Vector3 focus = axis.LocalPosition();
    // The chest adds to this list alone, which makes six cameras here against five end cameras,
    // one for each cylinder.
    _cameras.cameras.emplace_back(
        AddFinishCamera(_root, focus + Vector3(1, 7.5f, -11.5f), focus + Vector3(0, 0.8f, 0), 0.7f));
}

game::FinishCompleteFXController& PathBuilder::AddConfetti()
{
    GameObject& confetti = _root.CreateChild("Confetti");
    // The return type is spelt out because a deduced one would drop the reference.
    const auto addCannon = [&](float side) -> engine::ParticleSystem& {
        GameObject& cannon = confetti.CreateChild("Cannon", {side * 2.8f, 0, 0});
        cannon.SetLocalEulerAngles({0, 0, side * 14});
        return cannon.AddComponent<engine::ParticleSystem>("Effects/Finish/Fountain");
    };
    engine::ParticleSystem& left = addCannon(-1);
    engine::ParticleSystem& right = addCannon(1);
    confetti.SetActive(false);
    // The same two cannons fill both pairs.
    return confetti.AddComponent<game::FinishCompleteFXController>(
        {.mainLeft = left, .mainRight = right, .left = left, .right = right});
}

game::LevelFinishController& PathBuilder::Complete()
{
    const FinishLine line = AddFinishLine(_root);
    _finish.finishHandler = line.trigger;
    _finish.finishLineFXTrigger = line.fxTrigger;
    _finish.finishLineFX = line.fx;
    // The wirings are moved out here and below, so nothing can be added afterwards and Complete
    // can run only once. The path comes first because the pointer on the next line refers to it.
    _finish.finishPath = _root.AddComponent<game::FinishPath>(std::move(_path));
    _root.AddComponent<game::CompletePathPointer>({.path = _finish.finishPath});
    _finish.camerasController = _root.AddComponent<game::FinishCamerasController>(std::move(_cameras));
    _finish.completeFX = AddConfetti();
    _finish.lastParticlasDelay = 1.3f;
    // Matches the highest sign, as the last cylinder's index of 4 is shown as ×5.
    _finish.maxMultiplier = PathFinish::CYLINDERS;
    _finish.lockAppOpenInter = &game::UIStateListner::LockAppOpenInter;
    return _root.AddComponent<game::LevelFinishController>(std::move(_finish));
}

} // namespace

void PathFinish::Read(engine::RecordReader& read)
{
    read("gaps", gaps);
    // Equal neighbours fail as well as falling ones: 6, 6 is rejected. As the gaps must grow,
    // testing the first against 3.75 covers the rest.
    if (gaps.front() < 3 * HELIX_RADIUS || std::ranges::adjacent_find(gaps, std::greater_equal()) != gaps.end())
        read.Fail("gaps", fmt::format("must grow, from {} or more", 3 * HELIX_RADIUS));
}

float PathFinish::RoadPastLine() const
{
    return ROAD_PAST_LINE;
}

float PathFinish::Length() const
{
    // Helices leave at the z where they were entered, so only the gaps add up. The default gaps
    // sum to 73.5 and give 15 + 73.5 + 4.6 = 93.1. Any change to the builder's layout along z must
    // be repeated here.
    return std::accumulate(gaps.begin(), gaps.end(), PATH_START.z + 2 * CHEST_RADIUS);
}

game::LevelFinishControllerBase& PathFinish::Build(GameObject& root) const
{
    PathBuilder builder(root);
    for (int i = 0; i < CYLINDERS; ++i)
        builder.AddCylinder(i, gaps[i]);
    builder.AddChest();
    // The controller is a component of the root, so the reference stays good when the builder
    // goes.
    return builder.Complete();
}

} // namespace content
