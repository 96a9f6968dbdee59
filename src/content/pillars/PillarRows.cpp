/*
 * Builds the repeating pieces of the pillars run: plain road, road with a row of pillars, and the
 * high score banner. Both kinds of road start from AddRoadPiece, which lays the ground and returns
 * the surface to be tinted. BuildPillarRow then sets stoppers on the lane borders and a pillar in
 * each lane, and passes them all to one SegmentController. Neighbouring pillars share the stopper
 * between them, so the row creates those and AddPillar just refers to them.
 */
#include "content/pillars/PillarRows.h"

#include "content/levels/Piece.h"
#include "content/ui/Kit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "game/common/CollisionHandler.h"
#include "game/run/obstacles/Obstacle.h"
#include "game/run/pillars/ConeBlendShapeController.h"
#include "game/run/pillars/HighScoreMarkController.h"
#include "game/run/pillars/PillarController.h"
#include "game/run/pillars/SegmentController.h"

namespace content {

using engine::Collider;
using engine::GameObject;
using engine::MeshRenderer;
using engine::Model;
using engine::Vector3;
using game::LayerType;

namespace {

constexpr int LANES = 3;
// A lane is about 2.33 wide and a pillar 1.7, which leaves about 0.63 between two pillars.
constexpr float LANE_WIDTH = Road::WIDTH / LANES;
constexpr Vector3 PILLAR_SIZE{1.7f, 2.3f, 1.7f};
/// Of its height, what is left of a pillar with no hit points.
constexpr float STUMP_SHARE = 0.25f;

game::TintedRoad AddRoadPiece(GameObject& root)
{
    // The origin is the middle of the piece, so the ground has to run from -3 to 3 for pieces
    // placed 6 apart to join without a gap.
    AddPillarsGround(root, -PILLARS_PIECE_LENGTH / 2, PILLARS_PIECE_LENGTH);
    Model::Spawn("Models/Pillars/Kerbs", root);
    MeshRenderer& surface = Model::Build("Models/Pillars/Road", root.CreateChild("Surface"));
    return {.meshRenderer = surface, .darkCoefficient = 0.04f, .material = surface.SharedMaterial()};
}

/// Whatever touches it has hit the row head-on. It stands more than a step ahead of the pillars, whose own colliders
/// push by their closest point: that would let a creature squeeze between two, or bounce a fast one back.
Collider& AddStopper(GameObject& parent, float x)
{
    constexpr Vector3 SIZE{0.7f, PILLAR_SIZE.y, 0.35f};
    // The stopper's back face lies on the pillar's front face at z = -0.85, and its front face is
    // at -1.2. With half its height as y it stands on the surface.
    GameObject& stopper = parent.CreateChild("Stopper", {x, SIZE.y / 2, -(PILLAR_SIZE.z + SIZE.z) / 2});
    stopper.AddComponent<game::Obstacle>({.shouldAlwaysPushFromMe = true, .pushDirection = engine::Vec::Back});
    return AddTriggerBox(stopper, SIZE, {}, LayerType::Obstacles);
}

game::ConeBlendShapeController& AddCone(GameObject& pillar)
{
    GameObject& cone = Model::Spawn("Models/Pillars/Cone", pillar);
    cone.AddComponent<engine::ParticleSystem>("Effects/Pillars/Crumble");
    // The cone starts hidden, and the pillar's controller receives it below.
    cone.SetActive(false);
    return cone.AddComponent<game::ConeBlendShapeController>({.skinnedMesh = cone.RequireComponent<MeshRenderer>()});
}

game::PillarController& AddPillar(GameObject& row, float x, Collider& leftGap, Collider& rightGap)
{
    GameObject& pillar = row.CreateChild("Pillar", {x, 0, 0});
    GameObject& model = Model::Spawn("Models/Pillars/Pillar", pillar);
    auto& renderer = model.RequireComponent<MeshRenderer>();

    const Vector3 middle(0, PILLAR_SIZE.y / 2, 0);
    // Body, target and stopper are separate objects because a layer belongs to the whole object:
    // the body and the stopper are on Obstacles, while the target keeps the default layer of
    // AddZone.
    GameObject& body = pillar.CreateChild("Body");
    body.AddComponent<game::Obstacle>();
    // The target is as wide as the lane, so that no bullet slips through a row.
    game::CollisionHandler& target =
        AddZone(pillar.CreateChild("Target"), {LANE_WIDTH, PILLAR_SIZE.y, PILLAR_SIZE.z}, middle);

    GameObject& sign = pillar.CreateChild("HealthPoints", {0, 1.35f, -1.2f});
    sign.SetLocalEulerAngles({20, 0, 0});

    // The pillar's own three colliders are listed apart from the two gap colliders, which also
    // serve the pillars next door. AddZone returns its relay and not the box, so the target's
    // collider is fetched from the relay's host.
    return pillar.AddComponent<game::PillarController>({
        .pillarModelRoot = model,
        .pillarMeshRenderer = renderer,
        .collisionHandler = target,
        .healthPointsText = AddSignText(sign, {}, {1.9f, 1.25f}, "", Palette::Ink),
        .material = renderer.SharedMaterial(),
        .colliders = {AddTriggerBox(body, PILLAR_SIZE, middle, LayerType::Obstacles), AddStopper(pillar, 0),
                      target.Host().RequireComponent<Collider>()},
        .gapColliders = {leftGap, rightGap},
        .coneBlendShapeController = AddCone(pillar),
        .minFillAmount = STUMP_SHARE,
        .speed = 12,
    });
}

GameObject& AddConfettiRoot(GameObject& row, float side)
{
    // A side of -1 or 1 gives the middle of an outer lane, a little nearer the start than the
    // stoppers.
    return row.CreateChild("EffectRoot", {side * LANE_WIDTH, 0.3f, -1.5f});
}

} // namespace

void AddPillarsGround(GameObject& parent, float fromZ, float length)
{
    // The box is 1 high and its centre 0.5 down, so its top is at y = 0. A start of 0 and a length
    // of 18 put the centre at z = 9.
    GameObject& ground = parent.CreateChild("Ground", {0, -0.5f, fromZ + length / 2});
    ground.SetLayer(LayerType::Ground);
    ground.AddComponent<engine::BoxCollider>(Vector3(Road::WIDTH, 1, length));
}

void BuildPillarsRoad(GameObject& root)
{
    root.AddComponent<game::RoadController>(AddRoadPiece(root));
}

void BuildPillarRow(GameObject& root)
{
    game::SegmentController::Wiring row{.road = AddRoadPiece(root),
                                        .highScoreMarkRoot = root.CreateChild("HighScoreMarkRoot"),
                                        .effectRoots = {AddConfettiRoot(root, -1), AddConfettiRoot(root, 1)}};
    // A pointer, because it moves on to the next stopper after each lane, which a reference could
    // not do. The first one stands on the road's left edge.
    Collider* leftGap = &AddStopper(root, -Road::HALF_WIDTH);
    for (int lane = 0; lane < LANES; ++lane) {
        // The right edges come to about -1.17, 1.17 and 3.5, and the pillars to -2.33, 0 and 2.33.
        // Three lanes thus get four border stoppers, of which the inner two each belong to two
        // pillars.
        const float rightEdge = float(lane + 1) * LANE_WIDTH - Road::HALF_WIDTH;
        Collider& rightGap = AddStopper(root, rightEdge);
        row.pillars.emplace_back(AddPillar(root, rightEdge - LANE_WIDTH / 2, *leftGap, rightGap));
        leftGap = &rightGap;
    }
    root.AddComponent<game::SegmentController>(std::move(row));
}

void BuildHighScoreMark(GameObject& root)
{
    // The controller sits on the root and animates the banner below it. The lettering hangs on a
    // part of the banner, so it moves along.
    GameObject& banner = Model::Spawn("Models/Pillars/HighScoreMark", root);
    AddSignText(banner.Require("Title"), {}, {4.2f, 0.8f}, "HIGH SCORE", Palette::Ink);
    root.AddComponent<game::HighScoreMarkController>({.rootToAnimate = banner, .idleOffsetY = 0.3f, .showOffset = 7});
}

} // namespace content
