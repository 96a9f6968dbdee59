/*
 * Builds a figure of a creature in a fixed pose. StanceOf picks how the neck and body bend, Pose
 * walks from head to tail laying down nodes, and WrapBody turns them into a mesh.
 * BuildCreatureFigure then sets the head on the first node and the legs on the nodes nearest their
 * place along the body.
 */
#include "content/creatures/CreatureRig.h"
#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "game/common/SimpleRect.h"
#include "game/config/CreatureConfig.h"
#include "game/creature/mesh/GenerateMeshJob.h"

namespace content {

using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float NODE_SPACING = 0.125f;
constexpr int RING_POINTS = 14;
constexpr float BELLY_HEIGHT = 0.29f;

/// A raised neck, and the body curled round under it. The curves give degrees by the distance from the head.
struct Stance {
    // The body is NODE_SPACING * (nodeCount - 1) long: 45 nodes make 5.5 and 31 make 3.75.
    int nodeCount;
    engine::Curve heading, rise;
};

Stance StanceOf(const CreatureKind& kind)
{
    using engine::Curve;
    // Without legs the neck stands at 85 degrees between 0.55 and 0.95 from the head, and the body
    // is level again at 1.5.
    if (kind.legs.empty())
        return {45, Curve::Linear({{0.9f, 0}, {1.9f, 120}, {4.4f, 330}, {5.5f, 330}}),
                Curve::Linear({{0.1f, 0}, {0.55f, 85}, {0.95f, 85}, {1.5f, 0}})};
    // Forelegs would dangle from a neck held high.
    return {31, Curve::Linear({{0, 0}, {0.6f, -8}, {3.1f, 185}}), Curve::Linear({{0, 0}, {0.35f, 42}, {0.85f, 0}})};
}

/// Stands the nodes on y = 0, around the origin.
void Center(game::NodeList& nodes)
{
    // Starts from the first node, as an empty box at the origin would count the origin in. The
    // list must not be empty.
    engine::Bounds bounds{nodes.front().Position, nodes.front().Position};
    for (const game::Node& node : nodes)
        bounds.Encapsulate(node.Position);
    // The lowest node ends at BELLY_HEIGHT: with bounds.min.y at -0.5, every node rises by 0.79.
    for (game::Node& node : nodes)
        node.Position -= Vector3(bounds.Center().x, bounds.min.y - BELLY_HEIGHT, bounds.Center().z);
}

game::NodeList Pose(const game::CreatureConfig& config, const Stance& stance)
{
    const float length = NODE_SPACING * float(stance.nodeCount - 1);
    const float tailStart = length - config.Body.BodyEndDampingLength;

    game::NodeList nodes;
    Vector3 position;
    for (int i = 0; i < stance.nodeCount; ++i) {
        const float distance = NODE_SPACING * float(i);
        const float along = distance / length;
        const engine::Quaternion turn =
            engine::Euler(-stance.rise.Evaluate(distance), stance.heading.Evaluate(distance), 0);
        // Goes from 0 where the tail starts to 1 at its tip: with a length of 5.5 and a damped end
        // of 1, the node at 5 gets 0.5.
        const float taper = config.GetBodyDampingCurve(engine::InverseLerp(tailStart, length, distance));
        nodes.push_back({.Position = position,
                         .Direction = turn * engine::Vec::Forward,
                         .NodeLength = distance,
                         .NodeScale = engine::Vector2(config.GetXNodeScale(along), config.GetYNodeScale(along)) * taper,
                         .UpVector = turn * engine::Vec::Up});
        // Direction points towards the head, so the next node is one step against it. Where the
        // neck rises, this leads downwards.
        position -= nodes.back().Direction * NODE_SPACING;
    }
    Center(nodes);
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
    const game::NodeList nodes = Pose(*config, StanceOf(*kind));

    game::CreatureHead& head = AddHeadAndSkin(root, *kind, HeadTurn::Eased);
    head.SetEnabled(false); // It would turn toward world forward.
    head.Host().SetLocalPosition(nodes.front().Position);
    head.SetRunAnimation(false);
    root.RequireComponent<engine::MeshRenderer>().SetMesh(WrapBody(nodes, *config));

    for (const CreatureKind::Legs& legs : kind->legs) {
        // A length of 3.75 and a location of 0.4 give 1.5; a maxDistance of 1 cuts that to 1,
        // which is node 8. INFINITY leaves legs without a limit where their location puts them.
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
