#include "content/creatures/CreatureRig.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/mesh/GenerateMeshJob.h"
#include "game/creature/mesh/SimpleRect.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr int NODE_COUNT = 42;
constexpr float NODE_SPACING = 0.1f;
constexpr int RING_POINTS = 18;
constexpr Vector3 HEAD_POSITION{0.55f, 0.8f, 0.5f};
constexpr float BELLY_HEIGHT = 0.29f;
constexpr float NECK_LENGTH = 1.2f;

/// A raised neck, and the body curled round behind it.
game::NodeList Pose(const game::CreatureConfig& config, bool hasLegs)
{
    const engine::Curve heading = engine::Curve::Linear({{0, 0}, {0.6f, -8}, {3.2f, 180}, {4.2f, 140}});
    const float length = NODE_SPACING * (NODE_COUNT - 1);
    const float tailStart = length - config.Body.BodyEndDampingLength;
    // Forelegs would dangle from a neck held high.
    const float headHeight = hasLegs ? BELLY_HEIGHT + 0.2f : HEAD_POSITION.y;

    game::NodeList nodes;
    Vector3 position = HEAD_POSITION;
    for (int i = 0; i < NODE_COUNT; ++i) {
        const float distance = NODE_SPACING * float(i);
        const float along = distance / length;
        const Vector3 forward = engine::Euler(0, heading.Evaluate(distance), 0) * engine::Vec::Forward;
        const float taper = config.GetBodyDampingCurve(engine::InverseLerp(tailStart, length, distance));
        position.y = engine::SmoothStep(headHeight, BELLY_HEIGHT, distance / NECK_LENGTH);
        nodes.push_back({.Position = position,
                         .Direction = nodes.empty() ? forward : engine::Normalize(nodes.back().Position - position),
                         .NodeLength = distance,
                         .NodeScale = engine::Vector2(config.GetXNodeScale(along), config.GetYNodeScale(along)) * taper,
                         .UpVector = engine::Vec::Up});
        position -= forward * NODE_SPACING;
    }
    return nodes;
}

std::shared_ptr<engine::Mesh> WrapBody(const game::NodeList& nodes, const game::CreatureConfig& config)
{
    game::GenerateMeshJob job(RING_POINTS, config.Body.UvRect ? *config.Body.UvRect : game::SimpleRect(),
                              config.Body.Diameter);
    job.SetNodes(nodes);
    job.Execute();
    return std::make_shared<engine::Mesh>(
        engine::MeshData{.vertices = job.Vertices, .normals = job.Normals, .uvs = job.UVs, .indices = job.Triangles});
}

} // namespace

game::CreatureHead& BuildCreatureFigure(GameObject& root, game::CreatureType type)
{
    const auto kind = CreatureKind::Load(type);
    const auto config = engine::Assets::Load<game::CreatureConfig>("Configs/Creatures/" + engine::NameOf(type));
    const game::NodeList nodes = Pose(*config, !kind->legs.empty());

    game::CreatureHead& head = AddHeadAndSkin(root, *kind, HeadTurn::Eased);
    head.SetEnabled(false); // It would turn toward world forward.
    head.Host().SetLocalPosition(nodes.front().Position);
    head.SetRunAnimation(false);
    root.RequireComponent<engine::MeshRenderer>().SetMesh(WrapBody(nodes, *config));

    for (const CreatureKind::Legs& legs : kind->legs) {
        const float distance = std::min(legs.location * nodes.back().NodeLength, legs.maxDistance.value_or(INFINITY));
        const game::Node& node = nodes.at(static_cast<std::size_t>(engine::RoundToInt(distance / NODE_SPACING)));
        GameObject& limb = root.CreateChild("Limb", node.Position);
        limb.SetLocalRotation(engine::LookRotation(node.Direction));
        AddLegsModel(limb, legs.model, &head.HeadRenderers());
        if (auto* animator = limb.GetComponent<engine::Animator>())
            animator->SetBool("IsIdle", true);
    }
    return head;
}

} // namespace content
